#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

namespace zorvex {

// Game keys bounding the last games of a player (both included).
struct GameKeyRange {
    qint64 lower = 0;
    qint64 upper = 0;
    bool operator==(const GameKeyRange&) const = default;
};

// The rules of the profile window that need no widget.
class ProfileRules {
    Q_DECLARE_TR_FUNCTIONS(ProfileRules)

public:
    static constexpr int kLastGames = 5;

    // "Width  : " + weight + "kg"; a weight written with two characters gets a leading 0, so
    // two-digit weights show three digits ("Width  : 095kg").
    static QString weightLabel(const QString& weightText);
    // The last games of the game log (keys oldest first): the upper bound is the latest game,
    // the lower one the game four rows before it, or the first game of a shorter log. A player
    // without games has no range.
    static std::optional<GameKeyRange> lastGamesRange(const std::vector<qint64>& logKeys);
    // Photo base (host and leading path) + league in lower case + "/players/2005/" + id + ".jpg";
    // empty when no base is set. A base holding kPersonIdMark is a whole address with the
    // player's id in its place (https://cdn.nba.com/headshots/nba/latest/1040x760/{personId}.png).
    static QString photoAddress(const QString& base, const QString& league, qint64 playerId);
    static inline const QString kPersonIdMark = QStringLiteral("{personId}");
    // "[team] player": the window's title in the manager.
    static QString title(const QString& team, const QString& player);
};

} // namespace zorvex
