#pragma once

#include <QChar>
#include <QString>

namespace zorvex {

// One record of a refresh page, written "K:###(payload)###": the kind character K says what
// the payload is (0 a statement, 1 a player box-score row, 2 a team row, 3 a line row).
struct RefreshRecord {
    QChar kind;       // null when the marker stood at the very start of the text
    QString payload;
    qsizetype start = 0;  // where the record begins in the markup (its kind character)
    qsizetype end = 0;    // just after its end marker

    // The record as the page wrote it.
    QString text() const
    {
        return (kind.isNull() ? QString() : QString(kind)) + QStringLiteral(":###(") + payload + QStringLiteral(")###");
    }
};

} // namespace zorvex
