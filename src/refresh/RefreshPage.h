#pragma once

#include <QString>

namespace zorvex {

// What one request for a refresh page gave.
struct RefreshPage {
    // Why there is no page to read; None when the whole page came with a success status.
    enum class Failure {
        None,
        Unreachable,  // no connection to the server, or it closed before answering
        TimedOut,     // no whole answer within the time limit
        HttpStatus,   // the server answered with an error status
        Incomplete,   // the answer stopped before its declared length or before its markup closed
        TooLarge,     // the body went past the size cap; it was not read further
        Cancelled,    // the wait was ended from outside (the program is closing)
    };

    Failure failure = Failure::None;
    int httpStatus = 0;      // 0 when no HTTP answer came
    QString error;           // why there is no page, in words for the user
    QString title;           // the document title as a browser reports it
    QString markup;          // the page's markup, decoded to text
    QString charset;         // the encoding the markup was read in
    qsizetype firstInvalid = -1;  // where the first bytes that are not valid in it lie in the markup

    // The server has data for the game only when the whole page came and is titled "Qorb".
    bool hasData() const { return failure == Failure::None && title == QLatin1String("Qorb"); }
};

} // namespace zorvex
