/*
 * Reads a CSV of past game lines and writes each matching row into its season's line table in the
 * league file, all inside one immediate transaction. Each row's teams are resolved to db1 keys by
 * name, falling back to the code table. The date and both keys must select exactly one scheduled
 * game, whose season row names the line table. That game's old line rows are deleted and two new
 * ones inserted, one per team. Unreadable or unmatched rows are collected with their line number,
 * and any exception rolls the whole import back.
 */
#include "feed/LinesImport.h"

#include "data/DatabaseError.h"
#include "data/Schema.h"
#include "feed/FeedStatement.h"
#include "feed/FeedTeamFacts.h"

#include <cmath>
#include <sqlite3.h>

namespace zorvex {

namespace {

// The db1 key of a team given by TNAME or by the three-letter code of the league's teams.
QVariant teamKey(FeedStatement& byName, const QString& league, const QString& team)
{
    // The text is tried first as a TNAME exactly as given; only when that misses is it uppercased
    // and treated as a code, and the code's known name is then looked up again in db1.
    QVariant key = byName.value({team});
    if (key.isValid()) return key;
    if (const auto fact = FeedTeamFacts::find(league, team.toUpper())) return byName.value({fact->name});
    return QVariant();
}

// Turns a points figure into whole tenths, rounded: "-3.5" gives -35 and "221.5" gives 2215.
// Non-numbers, empty text, infinities, NaN and values beyond 1000 either way give nothing.
std::optional<int> tenths(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > 1000) return std::nullopt;
    return int(std::lround(v * 10));
}

} // namespace

LinesImport::Result LinesImport::run(const QString& leagueFile, const QString& league, const QString& csvText)
{
    Result result;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(leagueFile.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close(db);
        throw DatabaseError(leagueFile, message);
    }
    // Waits up to ten seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db, 10000);
    try {
        // IMMEDIATE takes the write lock at the start, so the stored rows commit or roll back
        // together.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        FeedStatement byName(db, QStringLiteral("SELECT BTADR FROM db1 WHERE TNAME = ?"));
        FeedStatement game(db, QStringLiteral("SELECT GKey, SLB FROM sched JOIN db2 ON SInDEX = Season WHERE GDate = ? AND HTEAMADR = ? AND ATEAMADR = ?"));
        const QStringList lines = csvText.split(QLatin1Char('\n'));
        // Index 0 is the header and is skipped. Reported line numbers are i + 1, so they count
        // from one as in a text editor.
        for (int i = 1; i < lines.size(); ++i) {
            const QString text = lines.at(i).trimmed();
            if (text.isEmpty()) continue;
            // A plain comma split with no quoting: a field that contains a comma changes the
            // column count, and the row is refused.
            const QStringList cells = text.split(QLatin1Char(','));
            auto refuse = [&](const QString& why) { result.unmatched << QStringLiteral("line %1: %2: %3").arg(i + 1).arg(text, why); };
            if (cells.size() != 5) {
                refuse(QStringLiteral("not five columns"));
                continue;
            }
            const QDate date = QDate::fromString(cells[0].trimmed(), Qt::ISODate);
            const QVariant home = teamKey(byName, league, cells[1].trimmed()), away = teamKey(byName, league, cells[2].trimmed());
            const std::optional<int> spread = tenths(cells[3]);
            // An empty total is stored as 0, while an empty spread is refused because tenths fails
            // on empty text.
            const std::optional<int> total = cells[4].trimmed().isEmpty() ? std::optional<int>(0) : tenths(cells[4]);
            // The checks run in this order, and only the first failing reason is reported for a
            // row.
            if (!date.isValid()) refuse(QStringLiteral("no date"));
            else if (!home.isValid() || !away.isValid()) refuse(QStringLiteral("a team the league does not have"));
            else if (!spread || !total) refuse(QStringLiteral("the spread or total is no number"));
            else {
                // Returns the game key and the name of its season's line table (SLB), found by
                // joining the schedule to db2 on the season.
                const QList<QVariantList> rows = game.rows({date.toString(Qt::ISODate), home, away});
                if (rows.size() != 1) refuse(rows.isEmpty() ? QStringLiteral("no such game") : QStringLiteral("more than one such game"));
                else if (!Schema::isSeasonTable(rows[0][1].toString())) refuse(QStringLiteral("its season has no line table"));
                else {
                    // The table name comes from the database, not from the CSV, and has passed
                    // Schema::isSeasonTable; the double quotes make it an SQL identifier.
                    const QString table = QLatin1Char('"') + rows[0][1].toString() + QLatin1Char('"');
                    FeedStatement clear(db, QStringLiteral("DELETE FROM %1 WHERE LGkey = ?").arg(table));
                    FeedStatement add(db, QStringLiteral("INSERT INTO %1 VALUES (?,?,?,?)").arg(table));
                    // Deleting first means a re-import replaces the game's earlier lines. Two CSV
                    // rows for the same game leave the later one's values but add two to stored.
                    clear.run({rows[0][0]});
                    add.run({rows[0][0], home, *spread, *total});
                    // The away row gets the negated spread: a home spread of -3.5 is stored as -35
                    // for home and 35 for away, with the same total on both rows.
                    add.run({rows[0][0], away, -*spread, *total});
                    ++result.stored;
                }
            }
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw DatabaseError(QStringLiteral("COMMIT"), QString::fromUtf8(sqlite3_errmsg(db)));
    } catch (...) {
        // An exception from any statement or from COMMIT undoes every row of this run; the
        // connection is then closed and the error rethrown.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
    return result;
}

} // namespace zorvex
