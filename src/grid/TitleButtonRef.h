#pragma once

#include <QString>
#include <optional>

namespace zorvex {

// What a title button's name and hint say about it: its grid, column, field and slot.
// Name "Gt100_12", hint "DBGrid1_!12!_c13".
struct TitleButtonRef {
    QString gridName;
    int column = -1;
    QString fieldName;
    int slot = -1;

    // Nothing when the name or the hint does not have the title-button form.
    static std::optional<TitleButtonRef> parse(const QString& buttonName, const QString& hint);
};

} // namespace zorvex
