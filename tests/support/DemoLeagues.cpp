/*
 * Supports the demo-league tests: builds demo leagues once per (today, seasons, seed) in a
 * temporary folder, opens the written league files through SQLite directly, pulls titles and
 * marked records out of generated pages, and counts rows that break box-score rules. SqliteFile
 * runs every SQL check. Its number and text take the first value that rows returns. boxScoreFaults
 * runs its count queries through number, and brokenBoxScoreRules turns the nonzero counts into
 * lines.
 */
#include "support/DemoLeagues.h"

#include "data/LeagueDatabase.h"
#include "data/Schema.h"
#include "demo/DemoGenerator.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <tuple>

namespace zorvex::testdemo {

// Opens without SQLITE_OPEN_CREATE, so a missing file fails instead of being made empty.
SqliteFile::SqliteFile(const QString& path, bool writable)
{
    const int flags = writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr) != SQLITE_OK) {
        // sqlite3_open_v2 leaves the handle null only when it could not allocate one. Otherwise
        // the handle carries the error message and must still be closed here, because throwing
        // from the constructor means the destructor never runs.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + path.toStdString() + ": " + message);
    }
}

SqliteFile::~SqliteFile() { sqlite3_close(db_); }

QVector<QStringList> SqliteFile::rows(const QString& sql) const
{
    sqlite3_stmt* statement = nullptr;
    // Only the first statement of sql is prepared and the rest of the text is ignored, unlike
    // exec, which runs them all.
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + " in: " + sql.toStdString());
    QVector<QStringList> result;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        QStringList row;
        // Every value is read as text, so an integer 240 comes back as "240". A NULL gives a null
        // pointer and becomes an empty QString.
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            const unsigned char* text = sqlite3_column_text(statement, c);
            row << (text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString());
        }
        result << row;
    }
    // The statement is finalized before the result is checked, so a failed step does not leave it
    // open.
    sqlite3_finalize(statement);
    if (step != SQLITE_DONE) throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + " in: " + sql.toStdString());
    return result;
}

qint64 SqliteFile::number(const QString& sql) const
{
    const QVector<QStringList> r = rows(sql);
    // A non-numeric first value also converts to 0, so 0 cannot tell an empty result from a zero.
    return r.isEmpty() || r.first().isEmpty() ? 0 : r.first().first().toLongLong();
}

QString SqliteFile::text(const QString& sql) const
{
    const QVector<QStringList> r = rows(sql);
    return r.isEmpty() || r.first().isEmpty() ? QString() : r.first().first();
}

void SqliteFile::exec(const QString& sql)
{
    char* error = nullptr;
    // sqlite3_exec runs each statement in sql in order and stops at the first failure. The message
    // it allocates is freed before throwing.
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "error";
        sqlite3_free(error);
        throw std::runtime_error(message + " in: " + sql.toStdString());
    }
}

QString BuiltDemo::file(const QString& league) const { return LeagueDatabase::filePath(root, league); }

QString BuiltDemo::pages(const QString& league) const { return DemoGenerator::pagesFolder(root, league); }

const DemoLeagueSummary& BuiltDemo::league(const QString& league) const
{
    // A linear search over the summary's leagues. An unknown name throws rather than returning a
    // default.
    for (const DemoLeagueSummary& s : summary.leagues)
        if (s.league == league) return s;
    throw std::runtime_error("no league " + league.toStdString());
}

const BuiltDemo& demoFor(const QDate& today, int seasons, quint64 seed)
{
    struct Entry {
        QTemporaryDir dir;
        BuiltDemo demo;
    };
    // Keyed by Julian day, seasons and seed, so two tests asking for the same day, 3 seasons and
    // seed 42 share one build. The unique_ptr keeps each Entry at a fixed address, so returned
    // references stay valid as the map grows. The folders are removed only when the map is
    // destroyed at program end.
    static std::map<std::tuple<qint64, int, quint64>, std::unique_ptr<Entry>> built;
    auto& slot = built[{today.toJulianDay(), seasons, seed}];
    // operator[] has already inserted an empty slot. If building throws, the slot stays empty, the
    // half-made folder goes away with entry, and the next call tries again.
    if (!slot) {
        auto entry = std::make_unique<Entry>();
        if (!entry->dir.isValid()) throw std::runtime_error("no temporary folder");
        entry->demo.root = entry->dir.path();
        entry->demo.summary = DemoGenerator::buildAll(entry->demo.root, today, seed, seasons);
        slot = std::move(entry);
    }
    return slot->demo;
}

QString pageTitle(const QString& html)
{
    // The match is greedy and the dot does not match newlines, so the title must sit on one line
    // and runs to the last "</title>" on it. No match gives an empty string.
    static const QRegularExpression title(QStringLiteral("<title>(.*)</title>"));
    return title.match(html).captured(1);
}

QVector<PageRecord> pageRecords(const QString& html)
{
    QVector<PageRecord> records;
    QString rest = html;
    const QString open = QStringLiteral(":###("), close = QStringLiteral(")###");
    // Each pass takes one record and cuts the text after its end marker. For example,
    // "x:###(a)###y:###(b)###" gives ('x', "a") and then ('y', "b"). A start marker at the very
    // beginning of the remaining text gives a null kind.
    while (records.size() < 1000) {
        const qsizetype start = rest.indexOf(open);
        if (start < 0) break;
        const QChar kind = start > 0 ? rest.at(start - 1) : QChar();
        const qsizetype end = rest.indexOf(close); // the first end marker of the remaining text
        // Also stops when no end marker remains (end is -1) or when an end marker comes before the
        // next start marker.
        if (end < start) break;
        records << PageRecord{kind, rest.mid(start + open.size(), end - start - open.size())};
        rest = rest.mid(end + close.size());
    }
    return records;
}

// Every rule a season's box scores must keep, as (rule, number of rows that break it).
QVector<QPair<QString, qint64>> boxScoreFaults(const SqliteFile& db, int season, int regulation, int mostPlayers)
{
    const QString ps = Schema::playerTableName(season), ts = Schema::teamTableName(season), ls = Schema::lineTableName(season);
    const QString n = QString::number(season), reg = QString::number(regulation);
    // Each check counts offending rows, so 0 means the rule holds. A tie is counted from both team
    // rows of its game, so one tie gives 2. With regulation 48, a team needs 240 minutes plus 25
    // per overtime, so 265 passes and 250 fails. Minutes above 240 must go with overtime points.
    // "To" is quoted because TO is an SQL keyword.
    const QVector<QPair<QString, QString>> checks = {
        {"player counts: points, made <= attempted, threes within field goals, offensive within total",
         "SELECT count(*) FROM " + ps + " WHERE Pts <> 2*FGM + TGM + FTM OR TGM > FGM OR FGM > FGA OR TGM > TGA"
         " OR TGA > FGA OR FTM > FTA OR OReb > TReb OR TGM < 0 OR FTM < 0 OR OReb < 0 OR Ast < 0 OR \"To\" < 0"
         " OR Stl < 0 OR Blk < 0 OR Pf < 0 OR Pf > 6 OR Mins < 1"},
        {"team row is the sum of its players",
         "SELECT count(*) FROM " + ts + " t LEFT JOIN (SELECT PGKey, PTEAMADR, sum(FGM) fgm, sum(FGA) fga, sum(TGM) tgm,"
         " sum(TGA) tga, sum(FTM) ftm, sum(FTA) fta, sum(OReb) oreb, sum(TReb) treb, sum(Ast) ast, sum(\"To\") tos,"
         " sum(Stl) stl, sum(Blk) blk, sum(Pf) pf, sum(Pts) pts FROM " + ps + " GROUP BY PGKey, PTEAMADR) p"
         " ON p.PGKey = t.TGKEY AND p.PTEAMADR = t.STEAMADR WHERE p.PGKey IS NULL OR t.SFGM <> p.fgm OR t.SFGA <> p.fga"
         " OR t.STGM <> p.tgm OR t.STGA <> p.tga OR t.SFTM <> p.ftm OR t.SFTA <> p.fta OR t.sOReb <> p.oreb"
         " OR t.sTReb <> p.treb OR t.sAst <> p.ast OR t.STo <> p.tos OR t.SStl <> p.stl OR t.SBLk <> p.blk"
         " OR t.SPf <> p.pf OR t.sFnl <> p.pts"},
        {"player rows without their team row",
         "SELECT count(*) FROM " + ps + " p LEFT JOIN " + ts + " t ON t.TGKEY = p.PGKey AND t.STEAMADR = p.PTEAMADR"
         " WHERE t.TGKEY IS NULL OR p.WTEAMADR <> t.VTEAMADR OR p.PTeam <> p.PTEAMADR"},
        {"quarters plus overtime make the final", "SELECT count(*) FROM " + ts + " WHERE sQ1 + sQ2 + sQ3 + sQ4 + sOT <> sFnl"},
        {"tied finals",
         "SELECT count(*) FROM " + ts + " i JOIN " + ts + " j ON i.TGKEY = j.TGKEY AND i.STEAMADR = j.VTEAMADR"
         " WHERE i.sFnl = j.sFnl"},
        {"loaded games without exactly their two team rows",
         "SELECT count(*) FROM sched s WHERE s.Season = " + n + " AND s.STD = 1 AND (SELECT count(*) FROM " + ts +
             " WHERE TGKEY = s.GKey AND ((STEAMADR = s.HTEAMADR AND VTEAMADR = s.ATEAMADR)"
             " OR (STEAMADR = s.ATEAMADR AND VTEAMADR = s.HTEAMADR))) <> 2"},
        {"box rows of games that are not loaded",
         "SELECT (SELECT count(*) FROM " + ts + " WHERE TGKEY NOT IN (SELECT GKey FROM sched WHERE STD = 1 AND Season = " + n +
             ")) + (SELECT count(*) FROM " + ps + " WHERE PGKey NOT IN (SELECT GKey FROM sched WHERE STD = 1 AND Season = " +
             n + ")) + (SELECT count(*) FROM " + ls + " WHERE LGkey NOT IN (SELECT GKey FROM sched WHERE STD = 1 AND Season = " +
             n + "))"},
        {"team games without 8 to the most players, places 1..n",
         "SELECT count(*) FROM (SELECT count(*) c, count(DISTINCT PSB) d, min(PSB) lo, max(PSB) hi FROM " + ps +
             " GROUP BY PGKey, PTEAMADR) WHERE c < 8 OR c > " + QString::number(mostPlayers) +
             " OR d <> c OR lo <> 1 OR hi <> c"},
        {"minutes: five on the floor for the game, overtime exactly when sOT is scored",
         "SELECT count(*) FROM (SELECT PGKey, PTEAMADR, CAST(sum(Mins) AS INTEGER) m, max(Mins) top FROM " + ps +
             " GROUP BY PGKey, PTEAMADR) x JOIN (SELECT TGKEY, sum(sOT) ot FROM " + ts +
             " GROUP BY TGKEY) o ON o.TGKEY = x.PGKey WHERE m < 5 * " + reg + " OR (m - 5 * " + reg +
             ") % 25 <> 0 OR top > m / 5 OR ((m > 5 * " + reg + ") <> (o.ot > 0))"},
    };
    QVector<QPair<QString, qint64>> faults;
    // The checks run in the order listed, one query each. A query that fails throws from number
    // and ends the whole list.
    for (const auto& check : checks) faults.push_back({check.first, db.number(check.second)});
    return faults;
}

QStringList brokenBoxScoreRules(const SqliteFile& db, int season, int regulation, int mostPlayers)
{
    QStringList broken;
    // Only nonzero counts are kept, for example "season 2: tied finals (2 rows)".
    for (const auto& fault : boxScoreFaults(db, season, regulation, mostPlayers))
        if (fault.second != 0) broken << QStringLiteral("season %1: %2 (%3 rows)").arg(season).arg(fault.first).arg(fault.second);
    return broken;
}

} // namespace zorvex::testdemo
