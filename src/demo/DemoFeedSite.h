#pragma once

#include <QDate>
#include <QString>

namespace zorvex {

// The demo league's newest season in the layout of the leagues' public game feeds, so that
// `zorvex-league sync` can be tried offline: under "<root>/pages/feed/<league>/" the schedule
// (staticData/scheduleLeagueV2.json), the box score of every loaded game
// (liveData/boxscore/boxscore_<gameId>.json) and the lines of the working day's games
// (liveData/odds/odds_todaysGames.json). Exhibition games get preseason ids (001), games of the
// team outside the conferences all-star ids (003), playoff games 004; games waiting for the
// refresh loader are final without a box score yet, as on the real feed.
class DemoFeedSite {
public:
    // "feed/nba": the folder under the demo's pages.
    static QString path(const QString& league);
    // The address of the league's feed on the demo server.
    static QString address(const QString& league);
    // Writes the files from the finished league file; throws std::runtime_error when one cannot
    // be written (DatabaseError when the league cannot be read). Returns the files written.
    static int write(const QString& dataRoot, const QString& league, const QString& leagueFile, const QDate& today);
};

} // namespace zorvex
