/*
 * Parses a title button's object name and hint back into grid name, column, field name and slot,
 * giving nothing when either string lacks the title-button form.
 */
#include "grid/TitleButtonRef.h"

namespace zorvex {

std::optional<TitleButtonRef> TitleButtonRef::parse(const QString& buttonName, const QString& hint)
{
    TitleButtonRef ref;
    const qsizetype open = hint.indexOf(QLatin1String("_!"));
    // With hint "DBGrid1_!12!_c13", open is 7 and close is 11, so column is mid(9, 2) = 12 and the
    // field is "c13"; a missing "_!" is still rejected by the open < 0 test.
    const qsizetype close = hint.indexOf(QLatin1String("!_"), open + 2);
    if (open < 0 || close < 0) return std::nullopt;
    ref.gridName = hint.left(open);
    bool ok = false;
    ref.column = hint.mid(open + 2, close - open - 2).toInt(&ok);
    if (!ok || ref.column < 0) return std::nullopt;
    ref.fieldName = hint.mid(close + 2);

    // With name "Gt100_12", t is 1 and the underscore is at 5, so slot is mid(2, 3) = 100; the
    // column after the underscore is not read, since the hint already gives it.
    const qsizetype t = buttonName.indexOf(QLatin1Char('t'));
    const qsizetype underscore = buttonName.indexOf(QLatin1Char('_'), t + 1);
    if (!buttonName.startsWith(QLatin1String("Gt")) || underscore < 0) return std::nullopt;
    ref.slot = buttonName.mid(t + 1, underscore - t - 1).toInt(&ok);
    if (!ok) return std::nullopt;
    return ref;
}

} // namespace zorvex
