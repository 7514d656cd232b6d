/*
 * Writes a new SQLite league file in a single transaction. The constructor refuses an existing
 * file, turns journaling and syncing off, begins the transaction, creates the fixed tables and
 * prepares their inserts; season() creates each season's tables and replaces the three per-season
 * statements, so game() always writes into the latest season. finish() adds indexes, commits,
 * gathers statistics, switches to WAL, closes and syncs the file to disk. Every failure throws
 * DatabaseError, and close() can run more than once because it nulls each pointer it releases.
 */
#include "demo/LeagueFileWriter.h"

#include "data/DatabaseError.h"
#include "data/Schema.h"
#include "demo/PlayerFactory.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <unistd.h>

namespace zorvex {

namespace {

// placeholders(3) gives "?,?,?".
QString placeholders(int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i) marks << QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

QString isoDate(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

} // namespace

LeagueFileWriter::LeagueFileWriter(const QString& file) : file_(file)
{
    // Checked before opening, since opening with SQLITE_OPEN_CREATE would also open an existing
    // file.
    if (QFileInfo::exists(file)) throw DatabaseError(QString(), QStringLiteral("League database already exists: %1").arg(file));
    // SQLITE_OPEN_NOMUTEX puts the connection in multi-thread mode: it must not be used from two
    // threads at once.
    if (sqlite3_open_v2(file.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        // SQLite leaves the handle null only when it cannot allocate one; otherwise the message
        // comes from the handle.
        const QString message = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
        // A failed open still leaves a handle that must be closed.
        close();
        throw DatabaseError(file, message);
    }
    // A throwing constructor never reaches the destructor, so the handle and any prepared
    // statements are released here.
    try {
        // The file is new and is thrown away when building fails: no journal is needed while it is built.
        exec(QStringLiteral("PRAGMA journal_mode=OFF"));
        exec(QStringLiteral("PRAGMA synchronous=OFF"));
        // This transaction stays open through the whole build until finish() commits it.
        exec(QStringLiteral("BEGIN"));
        Schema::createLeagueTables(db_);
        teamRow_ = prepare(QStringLiteral("INSERT INTO db1 VALUES (?,?,?,?)"));
        seasonRow_ = prepare(QStringLiteral("INSERT INTO db2 VALUES (?,?,?,?,?,?)"));
        scheduleRow_ = prepare(QStringLiteral("INSERT INTO sched VALUES (?,?,?,?,?,?,?,?)"));
        playerInfo_ = prepare(QStringLiteral("INSERT INTO plb VALUES (?,?,?,?,?,?,?,?)"));
        fantasyRow_ = prepare(QStringLiteral("INSERT INTO fan VALUES (?,?,?)"));
        // Settings rows have 22 columns: the name, twenty text fields and the selection.
        settingRow_ = prepare(QStringLiteral("INSERT INTO settings VALUES (%1)").arg(placeholders(22)));
    } catch (...) {
        close();
        throw;
    }
}

LeagueFileWriter::~LeagueFileWriter() { close(); }

void LeagueFileWriter::close()
{
    // Statements are finalized before the connection is closed; finalizing a null statement does
    // nothing.
    finalizeSeason();
    for (sqlite3_stmt** s : {&teamRow_, &seasonRow_, &scheduleRow_, &playerInfo_, &fantasyRow_, &settingRow_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void LeagueFileWriter::finalizeSeason()
{
    for (sqlite3_stmt** s : {&playerBox_, &teamBox_, &lineRow_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
}

sqlite3_stmt* LeagueFileWriter::prepare(const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    // A failed prepare throws with the SQL text, so the caller never gets a null statement.
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        throw DatabaseError(sql, QString::fromUtf8(sqlite3_errmsg(db_)));
    return statement;
}

void LeagueFileWriter::exec(const QString& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db_));
        // The error text is copied before sqlite3_free releases it.
        sqlite3_free(error);
        throw DatabaseError(sql, message);
    }
}

void LeagueFileWriter::run(sqlite3_stmt* statement, const std::vector<SqlCell>& cells)
{
    // Reset lets the same prepared statement run again; cells are bound in order to parameters 1,
    // 2, ...
    sqlite3_reset(statement);
    for (size_t i = 0; i < cells.size(); ++i) {
        const int at = int(i) + 1;
        const SqlCell& c = cells[i];
        switch (c.kind) {
        case SqlCell::Kind::Integer: sqlite3_bind_int64(statement, at, c.integer); break;
        case SqlCell::Kind::Real: sqlite3_bind_double(statement, at, c.real); break;
        case SqlCell::Kind::Text: {
            const QByteArray utf8 = c.text.toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the text, because utf8 is destroyed at the end of
            // this case.
            sqlite3_bind_text(statement, at, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    // Any result other than SQLITE_DONE, a returned row included, throws with the statement's
    // text.
    if (sqlite3_step(statement) != SQLITE_DONE)
        throw DatabaseError(QString::fromUtf8(sqlite3_sql(statement)), QString::fromUtf8(sqlite3_errmsg(db_)));
}

void LeagueFileWriter::teams(const QVector<DemoTeam>& teams)
{
    for (const DemoTeam& t : teams)
        run(teamRow_, {SqlCell::of(t.key), SqlCell::of(t.name), SqlCell::of(t.conference), SqlCell::of(t.division)});
}

void LeagueFileWriter::positions()
{
    // This statement is used only here and is finalized on both the normal and the failing path.
    sqlite3_stmt* row = prepare(QStringLiteral("INSERT INTO plpos VALUES (?,?,?,?,?,?)"));
    try {
        for (const PositionCode& p : PlayerFactory::positions()) {
            std::vector<SqlCell> cells{SqlCell::of(p.code)};
            // Bit i of the flags fills column i + 1: flags 0b00101 gives 1, 0, 1, 0, 0.
            for (int place = 0; place < 5; ++place) cells.push_back(SqlCell::of((p.flags >> place) & 1));
            run(row, cells);
        }
    } catch (...) {
        sqlite3_finalize(row);
        throw;
    }
    sqlite3_finalize(row);
}

void LeagueFileWriter::season(int index, const QString& name, const QString& shortName)
{
    // The previous season's statements are released first; game() needs season() to have run at
    // least once.
    finalizeSeason();
    Schema::createSeasonTables(db_, index);
    const QString ps = Schema::playerTableName(index), ts = Schema::teamTableName(index), ls = Schema::lineTableName(index);
    run(seasonRow_, {SqlCell::of(index), SqlCell::of(name), SqlCell::of(shortName), SqlCell::of(ps), SqlCell::of(ts),
                     SqlCell::of(ls)});
    // Both box-score tables take 22 columns.
    playerBox_ = prepare(QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(ps, placeholders(22)));
    teamBox_ = prepare(QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(ts, placeholders(22)));
    lineRow_ = prepare(QStringLiteral("INSERT INTO \"%1\" VALUES (?,?,?,?)").arg(ls));
}

void LeagueFileWriter::schedule(const ScheduledGame& game, int key, int season, bool loaded)
{
    // GKey, Season, GDate, HTEAMADR, ATEAMADR, STD, HTeam, ATeam
    run(scheduleRow_, {SqlCell::of(key), SqlCell::of(season), SqlCell::of(isoDate(game.date)), SqlCell::of(game.home),
                       SqlCell::of(game.away), SqlCell::of(loaded ? 1 : 0), SqlCell::of(game.home),
                       SqlCell::of(game.away)});
}

void LeagueFileWriter::game(const GameRecord& game)
{
    for (const TeamLine& t : game.teams) run(teamBox_, SeasonRows::team(game, t));
    for (const PlayerLine& p : game.players) run(playerBox_, SeasonRows::player(game, p));
    // Line rows are written only for games that have a line.
    if (game.hasLine)
        for (const LineRow& l : game.lines) run(lineRow_, SeasonRows::line(game, l));
}

// The team comes in separately so the caller can write a team other than the player's current one.
void LeagueFileWriter::player(const DemoPlayer& p, int team)
{
    // BADR, BPlayer, PTADR, BPS, BH, BW, BNumber, BDOF
    run(playerInfo_, {SqlCell::of(p.key), SqlCell::of(p.fullName), SqlCell::of(team), SqlCell::of(p.position),
                      SqlCell::ofReal(p.height), SqlCell::ofReal(p.weight), SqlCell::ofReal(p.number),
                      SqlCell::of(isoDate(p.born))});
}

void LeagueFileWriter::fantasy(const QString& team, int player, bool reserve)
{
    // Reserves are marked "b"; everyone else gets an empty string.
    run(fantasyRow_, {SqlCell::of(team), SqlCell::of(player), SqlCell::of(reserve ? QStringLiteral("b") : QString(""))});
}

void LeagueFileWriter::setting(const QString& name, const QStringList& fields, int selection)
{
    std::vector<SqlCell> cells{SqlCell::of(name)};
    // Fields past the twentieth are dropped: with 5 fields, 15 empty strings follow.
    for (int i = 0; i < 20; ++i) cells.push_back(SqlCell::of(i < fields.size() ? fields.at(i) : QString("")));
    cells.push_back(SqlCell::of(selection));
    run(settingRow_, cells);
}

void LeagueFileWriter::finish()
{
    // The keys are made once the rows are in; then the planner learns the tables.
    Schema::addMissingIndexes(db_);
    exec(QStringLiteral("COMMIT"));
    Schema::analyze(db_);
    // The journal mode is switched after the commit, since SQLite cannot change it while a
    // transaction is open.
    exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    close();
    // Written without syncing for speed: one sync of the finished file before it is used.
    QFile written(file_);
    // A failed open or fsync of the closed file throws.
    if (!written.open(QIODevice::ReadWrite) || ::fsync(written.handle()) != 0)
        throw DatabaseError(file_, QStringLiteral("Cannot sync %1").arg(file_));
}

} // namespace zorvex
