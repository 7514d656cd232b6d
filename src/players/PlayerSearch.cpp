/*
 * Matches player names against a search text without regard to case. It walks the matches and lets
 * a callback decide whether to stop at each one.
 */
#include "players/PlayerSearch.h"

namespace zorvex {

bool PlayerSearch::matches(const QString& name, const QString& text)
{
    return !text.isEmpty() && name.contains(text, Qt::CaseInsensitive);
}

bool PlayerSearch::found(const QStringList& names, const QString& text)
{
    for (const QString& name : names)
        if (matches(name, text)) return true;
    return false;
}

std::optional<int> PlayerSearch::run(const QStringList& names, const QString& text, const AskContinue& askContinue)
{
    if (text.isEmpty()) return std::nullopt;
    for (int row = 0; row < names.size(); ++row) {
        if (!matches(names[row], text)) continue;
        if (!askContinue(row)) return row;
    }
    // A walk through every match ends on the first row, or on -1 when there are no rows.
    return names.isEmpty() ? -1 : 0;
}

} // namespace zorvex
