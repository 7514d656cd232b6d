#pragma once

#include <QChar>
#include <QString>

namespace zorvex {

// One record of a refresh page, written "K:###(payload)###": the kind character K says what
// the payload is (0 a statement, 1 a player box-score row, 2 a team row, 3 a line row).
struct RefreshRecord {
    QChar kind;       // null when the marker stood at the very start of the text
    QString payload;
};

} // namespace zorvex
