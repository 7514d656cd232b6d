/*
 * Writes feed schedules, box scores and game lines into a league's SQLite file, mapping the feed's
 * ids onto the league's own keys. Four feed_* tables, created on opening when absent, remember the
 * team key, season index, game key and latest game date belonging to each feed id. In-memory maps
 * cache game and team keys for the writer's lifetime. Box scores and lines find their game in
 * sched to locate its season tables, so a game must have been scheduled first. Each batch of
 * writes runs in one immediate transaction that rolls back if anything throws.
 */
#include "feed/FeedLeagueWriter.h"

#include "data/DatabaseError.h"
#include "data/LeagueDatabase.h"
#include "data/Schema.h"
#include "feed/FeedError.h"
#include "feed/FeedStatement.h"
#include "feed/FeedTeamFacts.h"

#include <QMap>

#include <sqlite3.h>

namespace zorvex {

namespace {

// Joins count question marks with commas, for example "?,?,?" for 3, for use in INSERT statements.
QString placeholders(int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i) marks << QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

// Table names are double-quoted as SQL identifiers; names read from db2 are first checked by
// Schema::isSeasonTable.
QString quoted(const QString& table) { return QLatin1Char('"') + table + QLatin1Char('"'); }

sqlite3* open(const QString& file)
{
    sqlite3* db = nullptr;
    // Opening read-write without the create flag requires the file to exist already; create makes
    // it first.
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle even on failure, and that handle must still be
        // closed; a null handle means it could not be allocated.
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close(db);
        throw DatabaseError(file, QStringLiteral("Cannot open %1: %2").arg(file, message));
    }
    // Waits up to 10 seconds for another connection's lock before an operation gives up with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(db, 10000);
    return db;
}

// The writer's own maps: feed team id to BTADR, season year and playoff flag to SInDEX, player
// BADR to the date of his latest stored game, and feed game id to GKey.
const char* const kOwnTables =
    "CREATE TABLE IF NOT EXISTS feed_team (TeamId INTEGER PRIMARY KEY, BTADR INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS feed_season (SeasonYear TEXT NOT NULL, Playoffs INTEGER NOT NULL, SInDEX INTEGER NOT NULL,"
    " PRIMARY KEY (SeasonYear, Playoffs));"
    "CREATE TABLE IF NOT EXISTS feed_player (BADR INTEGER PRIMARY KEY, LastGame DATE NOT NULL);"
    "CREATE TABLE IF NOT EXISTS feed_game (GameId TEXT PRIMARY KEY, GKey INTEGER NOT NULL);";

QString seasonName(const FeedSchedule& s, bool playoffs)
{
    // For a season with firstYear 2025 that crosses the year, this gives "Сезон 2025-2026" and
    // "Playoffs 2026"; without the crossing, the year stays 2025.
    const int playoffYear = s.crossesYear ? s.firstYear + 1 : s.firstYear;
    if (playoffs) return QStringLiteral("Playoffs %1").arg(playoffYear);
    if (s.crossesYear) return QStringLiteral("Сезон %1-%2").arg(s.firstYear).arg(s.firstYear + 1);
    return QStringLiteral("Сезон %1").arg(s.firstYear);
}

QString seasonShortName(const FeedSchedule& s, bool playoffs)
{
    const int playoffYear = s.crossesYear ? s.firstYear + 1 : s.firstYear;
    if (playoffs) return QStringLiteral("PO %1").arg(playoffYear);
    // The short form of 2025 crossing the year is "2025-26"; the second year is taken modulo 100
    // and padded to two digits.
    if (s.crossesYear) return QStringLiteral("%1-%2").arg(s.firstYear).arg((s.firstYear + 1) % 100, 2, 10, QLatin1Char('0'));
    return QString::number(s.firstYear);
}

QVariantList shootingValues(const FeedShooting& s)
{
    // Thirteen values without points, so a team row is 9 + 13 = 22 columns; player rows append
    // points to make 8 + 13 + 1 = 22.
    return {s.fgm, s.fga, s.tgm, s.tga, s.ftm, s.fta, s.oreb, s.treb, s.ast, s.to, s.stl, s.blk, s.pf};
}

} // namespace

FeedLeagueWriter::FeedLeagueWriter(const QString& file, const QString& league) : file_(file), league_(league), db_(open(file))
{
    // A constructor that throws runs no destructor, so the connection is closed here before
    // rethrowing.
    try {
        exec(kOwnTables);
        schedRow_ = std::make_unique<FeedStatement>(db_, QStringLiteral("INSERT INTO sched (GKey, Season, GDate, HTEAMADR, ATEAMADR, STD, HTeam, ATeam) VALUES (?,?,?,?,?,0,?,?)"));
        // Only unplayed rows (STD 0) whose date or teams differ are changed, so rerunning an
        // unchanged schedule writes nothing.
        schedMove_ = std::make_unique<FeedStatement>(db_, QStringLiteral("UPDATE sched SET GDate = ?, HTEAMADR = ?, ATEAMADR = ?, HTeam = ?, ATeam = ? WHERE GKey = ? AND STD = 0 AND (GDate <> ? OR HTEAMADR <> ? OR ATEAMADR <> ?)"));
        schedState_ = std::make_unique<FeedStatement>(db_, QStringLiteral("SELECT STD FROM sched WHERE GKey = ?"));
        // Finds a row with the same day and teams that no feed game id has claimed yet.
        schedSame_ = std::make_unique<FeedStatement>(db_, QStringLiteral("SELECT GKey FROM sched WHERE GDate = ? AND HTEAMADR = ? AND ATEAMADR = ? AND GKey NOT IN (SELECT GKey FROM feed_game)"));
        gameFind_ = std::make_unique<FeedStatement>(db_, QStringLiteral("SELECT GKey FROM feed_game WHERE GameId = ?"));
        gameAdd_ = std::make_unique<FeedStatement>(db_, QStringLiteral("INSERT INTO feed_game (GameId, GKey) VALUES (?,?)"));
        playerFind_ = std::make_unique<FeedStatement>(db_, QStringLiteral("SELECT LastGame FROM feed_player WHERE BADR = ?"));
        // The person id fills both BADR and the NOT EXISTS check, so a player already in plb is
        // not inserted again.
        playerAdd_ = std::make_unique<FeedStatement>(db_, QStringLiteral("INSERT INTO plb (BADR, BPlayer, PTADR, BPS, BH, BW, BNumber, BDOF) SELECT ?,?,?,?,NULL,NULL,?,NULL WHERE NOT EXISTS (SELECT 1 FROM plb WHERE BADR = ?)"));
        // A NULL jersey keeps the stored number, and an empty position keeps the stored one.
        playerUpdate_ = std::make_unique<FeedStatement>(db_, QStringLiteral("UPDATE plb SET BPlayer = ?, PTADR = ?, BNumber = coalesce(?, BNumber), BPS = CASE WHEN ? <> '' THEN ? ELSE BPS END WHERE BADR = ?"));
        playerSeen_ = std::make_unique<FeedStatement>(db_, QStringLiteral("INSERT OR REPLACE INTO feed_player (BADR, LastGame) VALUES (?,?)"));
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

FeedLeagueWriter::~FeedLeagueWriter()
{
    // Statements are released before the connection, since sqlite3_close refuses to close while
    // prepared statements remain open.
    schedRow_.reset();
    schedMove_.reset();
    schedState_.reset();
    schedSame_.reset();
    gameFind_.reset();
    gameAdd_.reset();
    playerFind_.reset();
    playerAdd_.reset();
    playerUpdate_.reset();
    playerSeen_.reset();
    sqlite3_close(db_);
}

void FeedLeagueWriter::exec(const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db_));
        sqlite3_free(error);
        throw DatabaseError(QString::fromUtf8(sql), message);
    }
}

template <typename Work>
void FeedLeagueWriter::transaction(Work work)
{
    // IMMEDIATE takes the write lock at the start, so a busy file fails here, after the busy
    // timeout, rather than partway through the work.
    exec("BEGIN IMMEDIATE");
    try {
        work();
        exec("COMMIT");
    } catch (...) {
        // The result of ROLLBACK is ignored so that the original exception is the one that
        // propagates.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void FeedLeagueWriter::create(const QString& file, const QString& league, const QString& feedBase)
{
    LeagueDatabase::createFile(file);
    FeedLeagueWriter writer(file, league);
    writer.transaction([&] {
        // Positions as the feeds give them to starters: the five places and the two pairs.
        FeedStatement position(writer.db_, QStringLiteral("INSERT INTO plpos VALUES (?,?,?,?,?,?)"));
        // Bits 1, 2, 4, 8 and 16 fill the five flag columns in order: "G" (3) gives 1,1,0,0,0, "F"
        // (12) gives 0,0,1,1,0, and the empty code gives all zeros.
        const std::pair<const char*, int> codes[] = {{"PG", 1}, {"SG", 2}, {"SF", 4}, {"PF", 8}, {"C", 16}, {"G", 3}, {"F", 12}, {"", 0}};
        for (const auto& [code, flags] : codes)
            position.run({QString::fromLatin1(code), flags & 1, (flags >> 1) & 1, (flags >> 2) & 1, (flags >> 3) & 1, (flags >> 4) & 1});

        FeedStatement setting(writer.db_, QStringLiteral("INSERT INTO settings VALUES (%1)").arg(placeholders(22)));
        auto row = [&](const QString& name, const QStringList& fields, int selection) {
            QVariantList values{name};
            // Each settings row has the name, 20 text fields padded with empty strings, and the
            // selection: 22 columns in all.
            for (int i = 0; i < 20; ++i) values << (i < fields.size() ? fields.at(i) : QString(""));
            values << selection;
            setting.run(values);
        };
        // The league name alone chooses the tag that goes into every address below.
        const bool women = league == QLatin1String("WNBA");
        const QString tag = women ? QStringLiteral("wnba") : QStringLiteral("nba");
        row(QStringLiteral("portal"),
            {women ? QStringLiteral("https://www.wnba.com") : QStringLiteral("https://www.nba.com"),
             QStringLiteral("https://www.espn.com/%1/").arg(tag)},
            1);
        row(QStringLiteral("injury"), {QStringLiteral("https://www.espn.com/%1/injuries").arg(tag)}, 1);
        row(QStringLiteral("thm"), {QStringLiteral("BlueGauze (internal)"), QStringLiteral("50"), QStringLiteral("50")}, 0);
        row(QStringLiteral("fteam"), {QString(), QStringLiteral("0")}, 0);
        // The photos are the feed's headshots, by person id (the player's key).
        const QString headshots = QStringLiteral("https://cdn.%1.com/headshots/%1/latest/1040x760/{personId}.png").arg(tag);
        // feedBase is stored as the fifth text field of the srv row.
        row(QStringLiteral("srv"), {QString(), headshots, QString(), QString(), feedBase}, 0);
    });
}

qint64 FeedLeagueWriter::gameKey(const QString& gameId)
{
    // The cache is checked first, then feed_game; failing both, the id's digits become the key, so
    // "0022600101" gives 22600101.
    if (const auto found = gameKeys_.constFind(gameId); found != gameKeys_.cend()) return *found;
    const QVariant kept = gameFind_->value({gameId});
    const qint64 key = kept.isValid() ? kept.toLongLong() : gameId.toLongLong();
    gameKeys_.insert(gameId, key);
    return key;
}

QString FeedLeagueWriter::boxName(const QString& firstName, const QString& familyName)
{
    const QString first = firstName.trimmed(), family = familyName.trimmed();
    if (first.isEmpty()) return family;
    // The first letter of the first name, a dot, then the family name with no space; an empty
    // first name gives the family name alone.
    return first.left(1) + QLatin1Char('.') + family;
}

QString FeedLeagueWriter::setting(const QString& field)
{
    // Only these five column names may be put into the query text; any other field returns an
    // empty string.
    static const QStringList fields = {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("A4"), QStringLiteral("A5")};
    if (!fields.contains(field)) return QString();
    FeedStatement read(db_, QStringLiteral("SELECT \"%1\" FROM settings WHERE Name = ?").arg(field));
    return read.value({QStringLiteral("srv")}).toString();
}

QString FeedLeagueWriter::teamName(const FeedTeamRef& team) const
{
    const std::optional<FeedTeamFact> fact = FeedTeamFacts::find(league_, team.tricode);
    // A tricode known to FeedTeamFacts gives its stored name; otherwise city and name, trimmed
    // when the city is empty.
    return fact ? fact->name : (team.city + QLatin1Char(' ') + team.name).trimmed();
}

int FeedLeagueWriter::teamKey(const FeedTeamRef& team)
{
    // Lookup order: cache, then feed_team, then a db1 team of the same name, and finally a new key
    // one above the highest.
    if (const auto found = teamKeys_.constFind(team.teamId); found != teamKeys_.cend()) return *found;
    FeedStatement known(db_, QStringLiteral("SELECT BTADR FROM feed_team WHERE TeamId = ?"));
    QVariant key = known.value({team.teamId});
    if (!key.isValid()) {
        const std::optional<FeedTeamFact> fact = FeedTeamFacts::find(league_, team.tricode);
        const QString name = teamName(team);
        FeedStatement byName(db_, QStringLiteral("SELECT BTADR FROM db1 WHERE TNAME = ?"));
        key = byName.value({name});
        if (!key.isValid()) {
            FeedStatement next(db_, QStringLiteral("SELECT coalesce(max(BTADR), 0) + 1 FROM db1"));
            key = next.value({});
            FeedStatement add(db_, QStringLiteral("INSERT INTO db1 (BTADR, TNAME, CONFERENCE, DIVISION) VALUES (?,?,?,?)"));
            // Teams without a fact get conference -1 and division 99 and are listed in
            // unknownTeams_.
            add.run({key, name, fact ? fact->conference : -1, fact ? fact->division : 99});
            if (!fact) unknownTeams_ << QStringLiteral("%1 (%2)").arg(team.tricode, name);
        }
        // The mapping is recorded even when the name matched an existing team, so later runs skip
        // the name search.
        FeedStatement remember(db_, QStringLiteral("INSERT INTO feed_team (TeamId, BTADR) VALUES (?,?)"));
        remember.run({team.teamId, key});
    }
    teamKeys_.insert(team.teamId, key.toInt());
    return key.toInt();
}

int FeedLeagueWriter::seasonIndex(const FeedSchedule& schedule, bool playoffs)
{
    FeedStatement known(db_, QStringLiteral("SELECT SInDEX FROM feed_season WHERE SeasonYear = ? AND Playoffs = ?"));
    QVariant index = known.value({schedule.seasonYear, playoffs ? 1 : 0});
    if (index.isValid()) return index.toInt();
    const QString name = seasonName(schedule, playoffs);
    FeedStatement byName(db_, QStringLiteral("SELECT SInDEX FROM db2 WHERE SNAME = ?"));
    index = byName.value({name});
    if (!index.isValid()) {
        FeedStatement next(db_, QStringLiteral("SELECT coalesce(max(SInDEX), 0) + 1 FROM db2"));
        const int n = next.value({}).toInt();
        // A new season index gets its season tables created before db2 records their names.
        Schema::createSeasonTables(db_, n);
        FeedStatement add(db_, QStringLiteral("INSERT INTO db2 (SInDEX, SNAME, SName_s, SPB, STB, SLB) VALUES (?,?,?,?,?,?)"));
        add.run({n, name, seasonShortName(schedule, playoffs), Schema::playerTableName(n), Schema::teamTableName(n),
                 Schema::lineTableName(n)});
        index = n;
    }
    // Recorded whether the index was found by name or newly made, so later lookups take the first
    // query.
    FeedStatement remember(db_, QStringLiteral("INSERT INTO feed_season (SeasonYear, Playoffs, SInDEX) VALUES (?,?,?)"));
    remember.run({schedule.seasonYear, playoffs ? 1 : 0, index});
    return index.toInt();
}

int FeedLeagueWriter::schedule(const FeedSchedule& schedule)
{
    int added = 0;
    transaction([&] {
        // Teams new to the league get their keys in the order of their names, as every team
        // list shows the teams in key order: a new league lists them alphabetically.
        QMap<QString, FeedTeamRef> newTeams;
        for (const FeedScheduleGame& g : schedule.games)
            for (const FeedTeamRef* team : {&g.home, &g.away})
                if (!teamKeys_.contains(team->teamId)) newTeams.insert(teamName(*team), *team);
        // QMap iterates in name order, so new teams "Bears" and "Ants" get keys for "Ants" first;
        // two new teams sharing a name keep only one entry here.
        for (const FeedTeamRef& team : std::as_const(newTeams)) teamKey(team);
        for (const FeedScheduleGame& g : schedule.games) {
            // Playoff games get a season of their own; after the first game of each kind the index
            // is found in feed_season.
            const int season = seasonIndex(schedule, g.kind == FeedGameKind::Playoff);
            const int home = teamKey(g.home), away = teamKey(g.away);
            const QString date = g.date.toString(Qt::ISODate);
            qint64 key = gameKey(g.gameId);
            // No sched row under the feed's key: the league may already hold this game under a
            // different key.
            if (!schedState_->value({key}).isValid()) {
                // A game the league has under a key of its own: the same day and teams.
                const QVariant same = schedSame_->value({date, home, away});
                if (same.isValid()) {
                    key = same.toLongLong();
                    // Claiming the row in feed_game makes later runs find it by game id and
                    // removes it from schedSame_'s candidates.
                    gameAdd_->run({g.gameId, key});
                    gameKeys_.insert(g.gameId, key);
                }
            }
            // An existing row may only be moved; otherwise a new unplayed row is inserted, and
            // added sums what those inserts return.
            if (schedState_->value({key}).isValid()) schedMove_->run({date, home, away, home, away, key, date, home, away});
            else added += schedRow_->run({key, season, date, home, away, home, away});
        }
    });
    return added;
}

// STD 1 marks a stored box score; a game with no sched row reads as 0.
bool FeedLeagueWriter::isLoaded(const QString& gameId) { return schedState_->value({gameKey(gameId)}).toInt() == 1; }

FeedLeagueWriter::SeasonTables FeedLeagueWriter::tablesOfGame(qint64 key)
{
    FeedStatement read(db_, QStringLiteral("SELECT SPB, STB, SLB FROM db2 JOIN sched ON SInDEX = Season WHERE GKey = ?"));
    const QList<QVariantList> rows = read.rows({key});
    if (rows.isEmpty()) throw FeedError(QStringLiteral("the game %1 is not in the schedule").arg(key));
    SeasonTables t{rows[0][0].toString(), rows[0][1].toString(), rows[0][2].toString()};
    for (const QString& table : {t.players, t.teams, t.lines})
        if (!Schema::isSeasonTable(table)) throw FeedError(QStringLiteral("the season of game %1 names no season table (%2)").arg(key).arg(table));
    return t;
}

void FeedLeagueWriter::player(const FeedPlayerBox& p, int team, const QDate& date)
{
    const QString name = (p.firstName.trimmed() + QLatin1Char(' ') + p.familyName.trimmed()).trimmed();
    bool ok = false;
    // An empty or non-numeric jersey becomes NULL, which playerUpdate_'s coalesce turns into
    // keeping the stored number.
    const int number = p.jersey.trimmed().toInt(&ok);
    const QVariant jersey = ok ? QVariant(number) : QVariant();
    playerAdd_->run({p.personId, name, team, p.position, jersey, p.personId});
    // The current team is the team of his latest game.
    const QVariant last = playerFind_->value({p.personId});
    // A game older than his latest stored one changes nothing, so loading out of order keeps the
    // latest team; the same date updates.
    if (last.isValid() && QDate::fromString(last.toString(), Qt::ISODate) > date) return;
    playerUpdate_->run({name, team, jersey, p.position, p.position, p.personId});
    playerSeen_->run({p.personId, date.toString(Qt::ISODate)});
}

bool FeedLeagueWriter::boxScore(const FeedScheduleGame& game, const FeedBoxScore& box)
{
    // Both checks run before any write, so a mismatched box score leaves the file untouched.
    if (box.gameId != game.gameId) throw FeedError(QStringLiteral("the box score is of game %1").arg(box.gameId));
    if (box.teams[0].team.teamId != game.home.teamId || box.teams[1].team.teamId != game.away.teamId)
        throw FeedError(QStringLiteral("the box score's teams (%1 at %2) are not the schedule's (%3 at %4)")
                            .arg(box.teams[1].team.tricode, box.teams[0].team.tricode, game.away.tricode, game.home.tricode));
    const qint64 key = gameKey(game.gameId);
    bool stored = false;
    transaction([&] {
        // A game that is already stored, or unknown to sched, returns false and the transaction
        // commits with nothing written.
        if (schedState_->value({key}).toInt() != 0) return;
        const SeasonTables tables = tablesOfGame(key);
        FeedStatement teamRow(db_, QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(quoted(tables.teams), placeholders(22)));
        FeedStatement playerRow(db_, QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(quoted(tables.players), placeholders(22)));
        const int teams[2] = {teamKey(box.teams[0].team), teamKey(box.teams[1].team)};
        for (int t = 0; t < 2; ++t) {
            const FeedTeamBox& b = box.teams[t];
            // Each team row has the game key, its own key, the opponent's key, four quarters,
            // overtime and score, followed by the shooting values.
            QVariantList row{key, teams[t], teams[1 - t], b.quarters[0], b.quarters[1], b.quarters[2], b.quarters[3], b.overtime, b.score};
            row << shootingValues(b.stats);
            teamRow.run(row);
            int place = 0;
            for (const FeedPlayerBox& p : b.players) {
                // place numbers players from 1 in box-score order; the player's own team appears
                // twice, around the opponent.
                QVariantList values{key, p.personId, boxName(p.firstName, p.familyName), teams[t], teams[1 - t], teams[t], ++place, p.minutes};
                values << shootingValues(p.stats);
                values << p.stats.points;
                playerRow.run(values);
                player(p, teams[t], game.date);
            }
        }
        // Marking the game stored in the same transaction means a failure leaves it unstored and
        // able to be loaded again.
        FeedStatement loaded(db_, QStringLiteral("UPDATE sched SET STD = 1 WHERE GKey = ?"));
        loaded.run({key});
        stored = true;
    });
    return stored;
}

bool FeedLeagueWriter::line(const FeedGameLine& line)
{
    const qint64 key = gameKey(line.gameId);
    FeedStatement game(db_, QStringLiteral("SELECT HTEAMADR, ATEAMADR, STD FROM sched WHERE GKey = ?"));
    const QList<QVariantList> rows = game.rows({key});
    // Lines are written only for scheduled, unplayed games that have a home spread; otherwise
    // false is returned without writing.
    if (rows.isEmpty() || rows[0][2].toInt() != 0 || !line.homeSpread) return false;
    const SeasonTables tables = tablesOfGame(key);
    transaction([&] {
        // Deleting first keeps one pair of rows per game; a home spread of -65 stores -65 for home
        // and 65 for away, with the same total.
        FeedStatement clear(db_, QStringLiteral("DELETE FROM %1 WHERE LGkey = ?").arg(quoted(tables.lines)));
        clear.run({key});
        FeedStatement add(db_, QStringLiteral("INSERT INTO %1 VALUES (?,?,?,?)").arg(quoted(tables.lines)));
        const QVariant total = line.total ? QVariant(*line.total) : QVariant();
        add.run({key, rows[0][0], *line.homeSpread, total});
        add.run({key, rows[0][1], -*line.homeSpread, total});
    });
    return true;
}

void FeedLeagueWriter::finish()
{
    // Index creation runs in a transaction, while ANALYZE runs after it on its own.
    transaction([&] { Schema::addMissingIndexes(db_); });
    Schema::analyze(db_);
}

} // namespace zorvex
