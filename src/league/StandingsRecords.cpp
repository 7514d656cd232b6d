/*
 * Adds the standings' record columns. withRecords groups the games query's rows by team into Game
 * lists, recordOf folds each list into a TeamRecord, and the text helpers turn it into the added
 * values. Games behind are measured against the first standings row, so standings must arrive best
 * team first.
 */
#include "league/StandingsRecords.h"

#include <QHash>

#include <cstdlib>

namespace zorvex {

namespace {

// Fields of the standings query and of the games query, by position.
constexpr int kWinsField = 2, kLossesField = 3, kTeamField = 7;
// Positions follow teamGames' select (BTADR, GKey, Home, Won, Lost); GKey at 1 is not read.
constexpr int kGameTeam = 0, kGameHome = 2, kGameWon = 3, kGameLost = 4;

} // namespace

QStringList StandingsRecords::fieldNames()
{
    return {QStringLiteral("GB"), QStringLiteral("Home"), QStringLiteral("Road"), QStringLiteral("L10"),
            QStringLiteral("Strk")};
}

TeamRecord StandingsRecords::recordOf(const std::vector<Game>& games)
{
    TeamRecord record;
    // With 14 games lastFrom is 4, so games 4..13 form the last ten. With 6 games it is 0 and all
    // of them count.
    const size_t lastFrom = games.size() > size_t(kLastGames) ? games.size() - kLastGames : 0;
    for (size_t g = 0; g < games.size(); ++g) {
        const Game& game = games[g];
        // A bool adds 0 or 1, so a level game (result 0) adds to neither column.
        const bool won = game.result > 0, lost = game.result < 0;
        (game.home ? record.homeWins : record.roadWins) += won;
        (game.home ? record.homeLosses : record.roadLosses) += lost;
        if (g >= lastFrom) {
            record.lastWins += won;
            record.lastLosses += lost;
        }
    }
    // The streak runs back from the last game while the result stays the same.
    if (!games.empty() && games.back().result != 0) {
        // Results 1,-1,1,1,1 give kind 1, length 3 and streak 3 ("W3"). A level last game leaves
        // the streak at 0.
        const int kind = games.back().result;
        int length = 0;
        for (auto g = games.rbegin(); g != games.rend() && g->result == kind; ++g) ++length;
        record.streak = kind * length;
    }
    return record;
}

QString StandingsRecords::streakText(int streak)
{
    if (streak == 0) return {};
    return (streak > 0 ? QLatin1Char('W') : QLatin1Char('L')) + QString::number(std::abs(streak));
}

QString StandingsRecords::recordText(int wins, int losses)
{
    return QString::number(wins) + QLatin1Char('-') + QString::number(losses);
}

double StandingsRecords::gamesBehind(int leaderWins, int leaderLosses, int wins, int losses)
{
    // Leader 40-10 against 35-15 gives (5+5)/2 = 5.0; against 38-11 it gives (2+1)/2 = 1.5.
    return ((leaderWins - wins) + (losses - leaderLosses)) / 2.0;
}

ResultSet StandingsRecords::withRecords(const ResultSet& standings, const ResultSet& games)
{
    QHash<qint64, std::vector<Game>> byTeam;
    for (int r = 0; r < games.rowCount(); ++r) {
        // Won is tested first; a row with neither flag set becomes 0.
        const int result = games.value(r, kGameWon).toInt() != 0 ? 1 : games.value(r, kGameLost).toInt() != 0 ? -1 : 0;
        // teamGames orders rows by BTADR then GKey, so each team's list is already in the game
        // order that recordOf needs.
        byTeam[games.value(r, kGameTeam).toInt()].push_back({games.value(r, kGameHome).toInt() != 0, result});
    }

    QStringList names = standings.fieldNames();
    names += fieldNames();
    std::vector<std::vector<Value>> rows;
    const int leaderWins = standings.isEmpty() ? 0 : int(standings.value(0, kWinsField).toInt());
    const int leaderLosses = standings.isEmpty() ? 0 : int(standings.value(0, kLossesField).toInt());
    for (int r = 0; r < standings.rowCount(); ++r) {
        std::vector<Value> row = standings.row(r);
        const int wins = int(standings.value(r, kWinsField).toInt());
        const int losses = int(standings.value(r, kLossesField).toInt());
        // QHash::value gives an empty vector for a team without game rows, producing "0-0" records
        // and an empty streak.
        const TeamRecord t = recordOf(byTeam.value(standings.value(r, kTeamField).toInt()));
        row.emplace_back(gamesBehind(leaderWins, leaderLosses, wins, losses));
        row.emplace_back(recordText(t.homeWins, t.homeLosses));
        row.emplace_back(recordText(t.roadWins, t.roadLosses));
        row.emplace_back(recordText(t.lastWins, t.lastLosses));
        row.emplace_back(streakText(t.streak));
        rows.push_back(std::move(row));
    }
    return ResultSet(names, std::move(rows));
}

} // namespace zorvex
