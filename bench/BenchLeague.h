/*
 * Holds the helpers that open a generated league for the benchmarks. Each league is opened through
 * the program's session, and its subjects (a team, its opponent, a game and a player) are picked
 * by queries on the season with the most played games. A second read-only SQLite handle is opened
 * on the same file for the hand-written texts. The `cell`, `jetRows` and `stepAll` helpers print
 * the rows of both sides the same way, so the two results can be compared as text. Call
 * `openLeague` first: `subjectsOf` reads the picks and the session it fills.
 */
#pragma once

// The generated leagues the benchmarks run on, what they ask each about (the season with the
// most games played, a team, its opponent, a game, a player) and the rows of both sides as text.
#include "cli/Commands.h"
#include "data/JetTranslator.h"
#include "data/SqlText.h"
#include "league/LeagueSession.h"
#include "league/QueryTextList.h"

#include <QDate>
#include <QTextStream>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace zorvex {

// What the views are asked about: the season with the most games played, a team, its
// opponent, a game, a player.
struct Picks {
    // Filled by `openLeague` from the session's context after the season is selected; its table
    // names are what every later query is built on.
    SeasonContext season;
    // `home` is always a copy of `team`, and `away` a copy of `opponent`, since the picked game is
    // found with the team as the home side.
    QString team, opponent, home, away;
    qint64 teamKey = 0, opponentKey = 0, game = 0, player = 0;
    QDate day;
};

// `quoted` passes the text through `SqlText::quote` so it can stand as a literal inside SQL; `num`
// prints an integer key for the same use.
inline std::string text(const QString& s) { return s.toStdString(); }
inline std::string quoted(const QString& s) { return text(SqlText::quote(s)); }
inline std::string num(qint64 n) { return std::to_string(n); }

// A cell as both sides print it: numbers as doubles (a count may be an integer on one side).
inline std::string cell(const Value& v)
{
    // NULL gets the same spelling that `stepAll` writes for `SQLITE_NULL`, so both sides print a
    // missing value alike.
    if (v.isNull()) return "NULL";
    if (v.isNumber()) {
        char buffer[64];
        // `%.9g` makes an integer count 3 and a real 3.0 both print as "3", while 2/3 prints as
        // "0.666666667".
        std::snprintf(buffer, sizeof buffer, "%.9g", v.toDouble());
        return buffer;
    }
    if (v.isDate()) return text(v.toDate().toString(Qt::ISODate));
    return text(v.toString());
}

// Every cell is followed by '|', so a row holding 1 and "A" becomes "1|A|"; the rows keep the
// order of the result set.
inline std::vector<std::string> jetRows(const ResultSet& rs)
{
    std::vector<std::string> rows;
    for (int r = 0; r < rs.rowCount(); ++r) {
        std::string row;
        for (int f = 0; f < rs.fieldCount(); ++f) row += cell(rs.value(r, f)) + "|";
        rows.push_back(row);
    }
    return rows;
}

// Steps the statement to its end reading every value; the rows as text when asked.
inline void stepAll(sqlite3_stmt* stmt, std::vector<std::string>* rows)
{
    // Resetting first lets the same prepared statement be stepped again on every timed run.
    sqlite3_reset(stmt);
    const int columns = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::string row;
        // Values are fetched even when `rows` is null, so an untimed comparison and a timed run do
        // the same reading work.
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
            case SQLITE_FLOAT: {
                const double v = sqlite3_column_double(stmt, c);
                if (rows) row += cell(Value(v)) + "|";
                break;
            }
            case SQLITE_NULL:
                if (rows) row += "NULL|";
                break;
            // Text, and anything else that is not a number or NULL, is read as UTF-8 text through
            // `QString`, the way the program's side turns it into a string.
            default: {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                const QString s = QString::fromUtf8(t, sqlite3_column_bytes(stmt, c));
                if (rows) row += text(s) + "|";
            }
            }
        }
        if (rows) rows->push_back(row);
    }
}

// `hand` is a separate read-only SQLite handle on the league file, with the program's functions
// registered, for running the hand-written texts beside the session.
struct League {
    std::string name;
    std::unique_ptr<LeagueSession> session;
    sqlite3* hand = nullptr;
    Picks picks;
};

// Reads the first cell of the first row as an integer; the queries it is given return one value.
inline qint64 firstInt(Connection& c, const QString& sql) { return c.query(sql).value(0, 0).toInt(); }

inline League openLeague(const std::string& name, const QString& root)
{
    League league;
    league.name = name;
    league.session = std::make_unique<LeagueSession>(root);
    league.session->connect(QStringLiteral("NBA"));
    Connection& read = league.session->database().read();
    // Seasons are ranked by how many games have a nonzero STD. Equal counts go to the later
    // season, and the first row's Season is kept.
    const ResultSet sizes = read.query(QStringLiteral("Select Season, Count(*) as n from sched Where STD <> 0 Group by Season Order by 2 Desc, 1 Desc"));
    const int season = int(sizes.value(0, 0).toInt());
    // The session is given the value one below the Season column.
    league.session->selectSeason(season - 1);
    Picks& p = league.picks;
    p.season = league.session->context();
    const QString ts = p.season.SeasonTeamTable, ps = p.season.SeasonPlayerTable;
    // The team is the lowest BTADR of conference 1.
    p.teamKey = firstInt(read, "Select Min(BTADR) from db1 Where CONFERENCE = 1");
    // The game is the lowest GKey of the selected season in which the team played at home and that
    // has a row in the season's team table.
    p.game = firstInt(read, QStringLiteral("Select Min(GKey) from sched, %1 Where GKey = TGKEY And Season = %2 And HTEAMADR = %3")
                                .arg(ts, p.season.SeasonIndex)
                                .arg(p.teamKey));
    // The opponent is the away team of that picked game.
    p.opponentKey = firstInt(read, QStringLiteral("Select ATEAMADR from sched Where GKey = %1").arg(p.game));
    p.team = read.query(QStringLiteral("Select TNAME from db1 Where BTADR = %1").arg(p.teamKey)).value(0, 0).toString();
    p.opponent = read.query(QStringLiteral("Select TNAME from db1 Where BTADR = %1").arg(p.opponentKey)).value(0, 0).toString();
    p.home = p.team;
    p.away = p.opponent;
    p.day = read.query(QStringLiteral("Select GDate from sched Where GKey = %1").arg(p.game)).value(0, 0).toDate();
    // The player is the one with the most rows for the team, with ties broken by the lower PADR.
    p.player = firstInt(read, QStringLiteral("Select PADR from %1 Where PTEAMADR = %2 Group by PADR Order by Count(*) Desc, PADR")
                                  .arg(ps)
                                  .arg(p.teamKey));
    // The handle is opened read-only on the session's own database file, so both sides read the
    // same data.
    sqlite3_open_v2(league.session->database().file().toUtf8().constData(), &league.hand, SQLITE_OPEN_READONLY, nullptr);
    // The functions are registered on this handle so that hand texts calling the program's
    // functions can be prepared.
    JetTranslator::registerFunctions(league.hand);
    std::printf("%s: season %s (%s, %s), team %s against %s, game %lld, player %lld\n", name.c_str(),
                text(p.season.SeasonIndex).c_str(), text(ps).c_str(), text(ts).c_str(), text(p.team).c_str(),
                text(p.opponent).c_str(), p.game, p.player);
    return league;
}

// The subjects of the program's list of texts, from the picks.
inline QuerySubjects subjectsOf(League& league)
{
    Connection& read = league.session->database().read();
    const Picks& p = league.picks;
    const QString ps = p.season.SeasonPlayerTable;
    QuerySubjects x;
    // The subjects' `team` is the away side of the picked game (the opponent), while `home` is the
    // picked team.
    x.team = p.away;
    x.home = p.home;
    x.otherTeam = p.opponent;
    x.player = p.player;
    x.playerName = read.query(QStringLiteral("Select Player from %1 Where PADR = %2").arg(ps).arg(p.player)).value(0, 0).toString();
    // The other player is the lowest PADR among the opponent's rows in the season's player table.
    x.otherPlayer = firstInt(read, QStringLiteral("Select Min(PADR) from %1 Where PTEAMADR = %2").arg(ps).arg(p.opponentKey));
    x.otherPlayerName =
        read.query(QStringLiteral("Select Player from %1 Where PADR = %2").arg(ps).arg(x.otherPlayer)).value(0, 0).toString();
    x.game = p.game;
    // The last game is the highest GKey of the season with a nonzero STD; its date fills both
    // `lastDay` and `today`.
    x.lastGame = firstInt(read, QStringLiteral("Select Max(GKey) from sched Where Season = %1 And STD <> 0").arg(p.season.SeasonIndex));
    // Pads the season index to two digits, so "7" becomes "07".
    x.digits = QStringLiteral("%1").arg(p.season.SeasonIndex.toInt(), 2, 10, QLatin1Char('0'));
    x.day = p.day;
    x.lastDay = x.today = read.query(QStringLiteral("Select GDate from sched Where GKey = %1").arg(x.lastGame)).value(0, 0).toDate();
    return x;
}

inline QString buildLeague(const QString& root, int seasons)
{
    QString log;
    QTextStream out(&log), err(stderr);
    // The demo command builds the league under `root` with a fixed "today" and the given number of
    // seasons. Its output is kept in `log` and dropped, and any nonzero result ends the process.
    if (runDemoCommand({"--data-dir", root, "--today", "2026-12-13", "--seasons", QString::number(seasons)}, out, err) != 0)
        std::exit(1);
    return root;
}


} // namespace zorvex
