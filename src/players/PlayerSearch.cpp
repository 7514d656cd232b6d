#include "players/PlayerSearch.h"

namespace zorvex {

bool PlayerSearch::matches(const QString& name, const QString& text)
{
    return name.toLower().startsWith(text.toLower());
}

std::optional<int> PlayerSearch::run(const QStringList& names, const QString& text, const AskContinue& askContinue)
{
    if (text.isEmpty()) return std::nullopt;
    for (int row = 0; row < names.size(); ++row) {
        if (!matches(names[row], text)) continue;
        if (!askContinue(row)) return row;
    }
    return names.isEmpty() ? -1 : 0;
}

} // namespace zorvex
