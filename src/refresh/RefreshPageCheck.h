#pragma once

#include "refresh/RefreshPage.h"
#include "refresh/RefreshRecord.h"

#include <QString>
#include <QVector>

namespace zorvex {

// Whether a page that came whole may go into the database: its text must be valid in the
// encoding it declares, and no record may hold a NUL (the database would cut the record's
// text there). A refused page is not loaded; its game stays to be loaded.
class RefreshPageCheck {
public:
    // Why the page of the game is refused, naming the record; empty when it may be loaded.
    static QString refusal(const QString& gameKey, const RefreshPage& page, const QVector<RefreshRecord>& records);
};

} // namespace zorvex
