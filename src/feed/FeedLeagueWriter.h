#pragma once

#include "feed/FeedGame.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

struct sqlite3;

namespace zorvex {

class FeedStatement;

// Writes what the public game feed says into a league file, within the league's own tables
// and columns; what the feed needs kept besides (which feed team and season is which row) goes
// in tables of its own, feed_team and feed_season. Every value is bound. Each game goes in whole
// or not at all: its schedule row, box scores, players and loaded mark in one transaction.
class FeedLeagueWriter {
public:
    // Opens an existing league file.
    FeedLeagueWriter(const QString& file, const QString& league);
    ~FeedLeagueWriter();
    FeedLeagueWriter(const FeedLeagueWriter&) = delete;
    FeedLeagueWriter& operator=(const FeedLeagueWriter&) = delete;

    // A new league file: the fixed tables, the positions and the settings rows, with the feed
    // base address in A5 of 'srv'.
    static void create(const QString& file, const QString& league, const QString& feedBase);

    // sched.GKey of a game id: the id as a number (22600101 for "0022600101"), or the key of the
    // game the league held before with the same date and teams (a league not built from the
    // feed, such as the demo's), remembered in feed_game.
    qint64 gameKey(const QString& gameId);
    // "J.Brown" for Jaylen Brown, as box scores print names.
    static QString boxName(const QString& firstName, const QString& familyName);

    // The schedule's games into sched (new ones added, waiting ones moved to the date the feed
    // gives; loaded ones are never touched), with the teams and seasons they need. One
    // transaction. Returns the number of games added.
    int schedule(const FeedSchedule& schedule);
    // A game's box score: checked against the schedule's game, then its rows, players and
    // STD = 1, whole or not at all. Throws FeedError (nothing written) when the box score
    // does not fit the game; false when the game was loaded already.
    bool boxScore(const FeedScheduleGame& game, const FeedBoxScore& box);
    // Today's line of a game that has not begun: one row per team, replaced on each run until
    // tip-off. False when the game is not in the schedule or is loaded.
    bool line(const FeedGameLine& line);

    // True when the game's box scores are stored.
    bool isLoaded(const QString& gameId);
    // Teams the program did not know, added with conference -1, as "ABC (City Name)".
    const QStringList& unknownTeams() const { return unknownTeams_; }
    // Makes the league's keys and indexes that are missing and brings the statistics up to date.
    void finish();

    // A setting of the 'srv' row ("A5"), empty when there is none.
    QString setting(const QString& field);

private:
    QString teamName(const FeedTeamRef& team) const;
    int teamKey(const FeedTeamRef& team);
    int seasonIndex(const FeedSchedule& schedule, bool playoffs);
    struct SeasonTables {
        QString players, teams, lines;
    };
    SeasonTables tablesOfGame(qint64 key);
    void player(const FeedPlayerBox& p, int team, const QDate& date);
    void exec(const char* sql);
    template <typename Work>
    void transaction(Work work);

    QString file_;
    QString league_;
    sqlite3* db_ = nullptr;
    QHash<qint64, int> teamKeys_;
    QHash<QString, qint64> gameKeys_;
    QStringList unknownTeams_;
    std::unique_ptr<FeedStatement> schedRow_, schedMove_, schedState_, schedSame_, gameFind_, gameAdd_, playerFind_, playerAdd_, playerUpdate_,
        playerSeen_, feedPlayer_;
};

} // namespace zorvex
