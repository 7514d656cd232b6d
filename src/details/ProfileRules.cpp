/*
 * String and range rules of the profile window, computed from their arguments alone.
 */
#include "details/ProfileRules.h"

#include <algorithm>

namespace zorvex {

QString ProfileRules::weightLabel(const QString& weightText)
{
    // Only a two-character weight is padded: "95" gives "095", while "8" and "105" stay as given.
    const QString pad = weightText.size() == 2 ? QStringLiteral("0") : QString();
    return tr("Width  : %1kg").arg(pad + weightText);
}

std::optional<GameKeyRange> ProfileRules::lastGamesRange(const std::vector<qint64>& logKeys)
{
    if (logKeys.empty()) return std::nullopt;
    const int last = int(logKeys.size()) - 1;
    // With eight keys, last is 7 and first is max(0, 7 - 4) = 3, so the range spans five games.
    // With three keys, first is 0.
    const int first = std::max(0, last - (kLastGames - 1));
    return GameKeyRange{logKeys[size_t(first)], logKeys[size_t(last)]};
}

QString ProfileRules::photoAddress(const QString& base, const QString& league, qint64 playerId)
{
    // A base of blanks counts as no base. The base is trimmed in both forms of address.
    if (base.trimmed().isEmpty()) return {};
    // A whole address with the player's place marked: the league feeds' headshots by person id.
    if (base.contains(kPersonIdMark)) return base.trimmed().replace(kPersonIdMark, QString::number(playerId));
    // For example, base B, league "XYZ" and id 7 give B + "xyz/players/2005/7.jpg". No separator
    // is added after the base.
    return base.trimmed() + league.toLower() + QStringLiteral("/players/2005/") + QString::number(playerId)
        + QStringLiteral(".jpg");
}

QString ProfileRules::title(const QString& team, const QString& player)
{
    return QStringLiteral("[") + team + QStringLiteral("] ") + player;
}

} // namespace zorvex
