#pragma once

#include <QString>

namespace zorvex {

// What one request for a refresh page gave.
struct RefreshPage {
    bool answered = false;   // the server sent a page with a success status
    bool timedOut = false;   // no answer within the time limit
    bool cancelled = false;  // the wait was ended from outside (the program is closing)
    int httpStatus = 0;      // 0 when no HTTP answer came
    QString error;           // why there is no page, for the log
    QString title;           // the document title as a browser reports it
    QString markup;          // the page's markup, decoded to text

    // The server has data for the game only when it answered with a page titled "Qorb".
    bool hasData() const { return answered && title == QLatin1String("Qorb"); }
};

} // namespace zorvex
