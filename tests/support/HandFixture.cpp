/*
 * Builds a small hand-written league file in a temporary folder for the view tests: five teams and
 * two seasons, with schedule, team and player box scores, lines, players, positions and user
 * settings. The constructor has LeagueDatabase create the empty file. fill then opens it through
 * SQLite, makes both seasons' tables, inserts all rows in one transaction through run, adds
 * indexes, commits and analyzes. season gives the SeasonContext naming one season's tables, and
 * copyAsWnba copies the finished file into a second league's folder.
 */
#include "support/HandFixture.h"

#include "data/DatabaseError.h"
#include "data/LeagueDatabase.h"
#include "data/Schema.h"

#include <QDir>
#include <QFile>
#include <QVariant>
#include <sqlite3.h>

#include <initializer_list>
#include <vector>

namespace zorvex::testviews {

namespace {

using Row = std::vector<QVariant>;

// Runs one statement with its values bound in order (null QVariant -> NULL).
void run(sqlite3* db, const char* sql, const Row& values = {})
{
    sqlite3_stmt* statement = nullptr;
    // A failed prepare leaves no statement to finalize, so the throw carries only the SQL and
    // SQLite's message.
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw DatabaseError(QString::fromUtf8(sql), QString::fromUtf8(sqlite3_errmsg(db)));
    // SQLite counts parameters from 1, hence i + 1.
    for (int i = 0; i < int(values.size()); ++i) {
        const QVariant& v = values[i];
        if (v.isNull()) {
            sqlite3_bind_null(statement, i + 1);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            sqlite3_bind_int64(statement, i + 1, v.toLongLong());
        } else if (v.typeId() == QMetaType::Double) {
            sqlite3_bind_double(statement, i + 1, v.toDouble());
        } else {
            const QByteArray text = v.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, because the QByteArray is destroyed at
            // the end of this branch.
            sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
    }
    const int rc = sqlite3_step(statement);
    // The message is read before finalize, while it still describes this step.
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    // Only SQLITE_DONE counts as success, so a statement that yields a row also throws; run is
    // meant for statements without results.
    if (rc != SQLITE_DONE) throw DatabaseError(QString::fromUtf8(sql), message);
}

void insertAll(sqlite3* db, const char* sql, std::initializer_list<Row> rows)
{
    // Rows go in one at a time. The first failing row throws, and the rows after it are not
    // inserted.
    for (const Row& row : rows) run(db, sql, row);
}

void insertTeams(sqlite3* db)
{
    // The first column is the team number that schedule, box score, line and player rows refer to.
    // Team 5 appears only in game 8.
    insertAll(db, "INSERT INTO db1 VALUES (?, ?, ?, ?)",
              {
                  {1, "Boston", 1, 6},
                  {2, "O'Brien City", 1, 6},
                  {3, "Denver", 0, 2},
                  {4, "Utah", 0, 2},
                  {5, "All Stars", -1, 9},
              });
    // One row per season, naming its player, team and line tables, the same names season builds
    // for indexes 1 and 2.
    insertAll(db, "INSERT INTO db2 VALUES (?, ?, ?, ?, ?, ?)",
              {
                  {1, "Season 2006-07", "2006-07", "ps01", "ts01", "ls01"},
                  {2, "Season 2007-08", "2007-08", "ps02", "ts02", "ls02"},
              });
}

void insertSchedule(sqlite3* db)
{
    // GKey, Season, GDate, HTEAMADR, ATEAMADR, STD, HTeam, ATeam
    insertAll(db, "INSERT INTO sched VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
              {
                  {1, 1, "2007-01-10", 1, 3, 1, 1, 3},
                  {2, 1, "2007-01-12", 3, 1, 1, 3, 1},
                  {3, 2, "2008-01-05", 1, 2, 1, 1, 2},
                  {4, 2, "2008-01-05", 3, 4, 1, 3, 4},
                  {5, 2, "2008-01-07", 2, 3, 1, 2, 3},
                  {6, 2, "2008-01-08", 4, 1, 1, 4, 1},
                  {7, 2, "2008-01-09", 3, 1, 1, 3, 1},
                  {8, 2, "2008-01-10", 1, 5, 1, 1, 5},
                  {9, 2, "2008-01-12", 4, 2, 0, 4, 2},
              });
}

void insertTeamBoxScores(sqlite3* db)
{
    // TGKEY, STEAMADR, VTEAMADR, sQ1..sQ4, sOT, sFnl, SFGM, SFGA, STGM, STGA, SFTM, SFTA,
    // sOReb, sTReb, sAst, STo, SStl, SBLk, SPf
    const char* ts01 = "INSERT INTO ts01 VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
    // Each final is its quarters plus overtime, for example 25 + 25 + 25 + 25 + 0 = 100. The two
    // rows of a game name each other in STEAMADR and VTEAMADR.
    insertAll(db, ts01,
              {
                  {1, 1, 3, 25, 25, 25, 25, 0, 100, 38, 80, 8, 20, 16, 20, 10, 44, 22, 12, 8, 5, 20},
                  {1, 3, 1, 20, 25, 20, 25, 0, 90, 34, 82, 6, 20, 16, 20, 10, 40, 18, 13, 7, 4, 21},
                  {2, 3, 1, 25, 20, 25, 25, 0, 95, 36, 80, 7, 20, 16, 20, 10, 42, 20, 12, 7, 4, 20},
                  {2, 1, 3, 25, 25, 25, 24, 0, 99, 38, 81, 8, 21, 15, 19, 11, 43, 21, 11, 8, 5, 19},
              });
    const char* ts02 = "INSERT INTO ts02 VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
    // Game 5 is the only game with overtime: 100 + 10 = 110 and 100 + 5 = 105. The first row of
    // game 3 gives 25 + 25 + 26 + 26 = 102.
    insertAll(db, ts02,
              {
                  {3, 1, 2, 25, 25, 26, 26, 0, 102, 40, 80, 8, 20, 14, 18, 10, 44, 22, 12, 8, 5, 20},
                  {3, 2, 1, 24, 24, 25, 25, 0, 98, 38, 82, 6, 18, 16, 20, 12, 40, 20, 14, 7, 4, 22},
                  {4, 3, 4, 22, 22, 22, 22, 0, 88, 34, 80, 5, 20, 15, 20, 9, 41, 18, 13, 6, 3, 19},
                  {4, 4, 3, 20, 25, 20, 25, 0, 90, 35, 78, 6, 16, 14, 18, 11, 45, 21, 11, 9, 6, 21},
                  {5, 2, 3, 25, 25, 25, 25, 10, 110, 42, 90, 8, 22, 18, 24, 13, 48, 24, 15, 8, 5, 25},
                  {5, 3, 2, 25, 25, 25, 25, 5, 105, 40, 92, 7, 24, 18, 22, 12, 46, 22, 13, 7, 4, 26},
                  {6, 4, 1, 20, 25, 25, 25, 0, 95, 36, 80, 7, 20, 16, 20, 10, 42, 20, 12, 6, 5, 20},
                  {6, 1, 4, 25, 25, 25, 25, 0, 100, 38, 80, 8, 22, 16, 20, 11, 43, 23, 11, 9, 4, 19},
                  {7, 3, 1, 30, 20, 26, 25, 0, 101, 39, 84, 9, 25, 14, 16, 12, 44, 21, 13, 8, 6, 18},
                  {7, 1, 3, 20, 30, 22, 25, 0, 97, 36, 80, 7, 21, 18, 22, 9, 40, 19, 14, 7, 3, 21},
                  {8, 1, 5, 30, 30, 30, 30, 0, 120, 46, 80, 10, 24, 18, 20, 12, 47, 28, 10, 10, 7, 17},
                  {8, 5, 1, 25, 30, 25, 30, 0, 110, 42, 88, 8, 24, 18, 22, 11, 41, 22, 15, 6, 2, 20},
              });
}

void insertLines(sqlite3* db)
{
    // LGkey, LSTEAMADR, GFora, GTotal (tenths of a point). Game 4 has no line.
    insertAll(db, "INSERT INTO ls01 VALUES (?, ?, ?, ?)", {{1, 1, -50, 1900}, {1, 3, 50, 1900}});
    // A game's two rows carry opposite GFora and the same GTotal, so 2005 stands for 200.5 points.
    // Besides game 4, game 2 of season 1 and game 9 have no line either.
    insertAll(db, "INSERT INTO ls02 VALUES (?, ?, ?, ?)",
              {
                  {3, 1, -35, 2005},
                  {3, 2, 35, 2005},
                  {5, 2, -20, 2150},
                  {5, 3, 20, 2150},
                  {6, 4, 55, 1980},
                  {6, 1, -55, 1980},
                  {7, 3, -40, 2000},
                  {7, 1, 40, 2000},
                  {8, 1, -80, 2250},
                  {8, 5, 80, 2250},
              });
}

void insertPlayerBoxScores(sqlite3* db)
{
    // PGKey, PADR, Player, PTEAMADR, WTEAMADR, PTeam, PSB, Mins, FGM, FGA, TGM, TGA, FTM, FTA,
    // OReb, TReb, Ast, To, Stl, Blk, Pf, Pts
    const char* ps01 = "INSERT INTO ps01 VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
    // Points follow 2*FGM + TGM + FTM, so the first row gives 2*5 + 1 + 2 = 13. WTEAMADR is the
    // opponent's number, and PSB holds places counted from 1.
    insertAll(db, ps01,
              {
                  {1, 101, "A.Archer", 1, 3, 1, 1, 30.0, 5, 10, 1, 3, 2, 2, 0, 4, 6, 2, 1, 0, 2, 13},
                  {1, 301, "F.Ford", 3, 1, 3, 1, 34.0, 7, 14, 1, 4, 3, 4, 1, 5, 3, 2, 1, 0, 3, 18},
                  {2, 101, "A.Archer", 1, 3, 1, 1, 28.0, 3, 9, 0, 2, 4, 4, 1, 3, 8, 1, 2, 0, 1, 10},
                  {2, 301, "F.Ford", 3, 1, 3, 1, 36.0, 8, 15, 2, 5, 2, 2, 0, 2, 4, 3, 0, 1, 2, 20},
              });
    const char* ps02 = "INSERT INTO ps02 VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
    // Player 303 appears for team 3 in game 4 and for team 4 in game 6.
    insertAll(db, ps02,
              {
                  // game 3: Boston - O'Brien City
                  {3, 101, "A.Archer", 1, 2, 1, 1, 30.0, 4, 8, 1, 2, 2, 2, 0, 3, 5, 2, 1, 0, 2, 11},
                  {3, 102, "B.Blake", 1, 2, 1, 2, 25.0, 5, 10, 0, 0, 3, 4, 2, 6, 1, 1, 0, 1, 3, 13},
                  {3, 103, "C.Cole", 1, 2, 1, 6, 15.0, 2, 4, 0, 0, 1, 2, 2, 5, 0, 1, 0, 2, 4, 5},
                  {3, 201, "D.O'Dell", 2, 1, 2, 1, 34.0, 6, 14, 2, 5, 4, 4, 0, 2, 8, 3, 2, 0, 2, 18},
                  {3, 202, "E.Evans", 2, 1, 2, 2, 30.0, 7, 12, 0, 0, 2, 3, 3, 9, 1, 2, 0, 2, 4, 16},
                  // game 4: Denver - Utah (Hill still plays for Denver)
                  {4, 301, "F.Ford", 3, 4, 3, 1, 35.0, 7, 15, 2, 6, 3, 3, 0, 3, 4, 2, 1, 0, 2, 19},
                  {4, 302, "G.Green", 3, 4, 3, 2, 30.0, 5, 11, 1, 3, 2, 2, 2, 8, 2, 1, 0, 1, 3, 13},
                  {4, 303, "H.Hill", 3, 4, 3, 3, 20.0, 3, 6, 0, 0, 2, 4, 2, 6, 0, 1, 0, 2, 3, 8},
                  {4, 401, "I.Irons", 4, 3, 4, 1, 32.0, 6, 10, 0, 0, 4, 6, 4, 12, 1, 2, 0, 3, 3, 16},
                  {4, 402, "J.Jones", 4, 3, 4, 2, 34.0, 8, 17, 3, 8, 5, 5, 0, 4, 10, 3, 2, 0, 2, 24},
                  // game 5: O'Brien City - Denver, overtime
                  {5, 201, "D.O'Dell", 2, 3, 2, 1, 36.0, 8, 16, 3, 6, 5, 6, 1, 3, 9, 4, 1, 0, 3, 24},
                  {5, 202, "E.Evans", 2, 3, 2, 2, 33.0, 9, 15, 0, 1, 6, 8, 4, 11, 2, 1, 1, 3, 5, 24},
                  {5, 301, "F.Ford", 3, 2, 3, 1, 38.0, 9, 18, 3, 7, 6, 6, 1, 4, 5, 3, 2, 0, 3, 27},
                  // game 6: Utah - Boston (Hill now plays for Utah)
                  {6, 303, "H.Hill", 4, 1, 4, 3, 24.0, 4, 7, 0, 0, 1, 2, 3, 8, 1, 2, 1, 1, 4, 9},
                  {6, 401, "I.Irons", 4, 1, 4, 1, 30.0, 5, 9, 0, 0, 3, 4, 3, 10, 2, 3, 1, 2, 4, 13},
                  {6, 402, "J.Jones", 4, 1, 4, 2, 36.0, 7, 16, 2, 7, 6, 6, 1, 3, 11, 4, 3, 0, 1, 22},
                  {6, 101, "A.Archer", 1, 4, 1, 1, 32.0, 5, 8, 2, 3, 0, 0, 1, 4, 6, 1, 2, 0, 3, 12},
                  {6, 102, "B.Blake", 1, 4, 1, 2, 20.0, 4, 10, 0, 0, 2, 2, 1, 5, 2, 2, 1, 0, 2, 10},
                  // game 7: Denver - Boston
                  {7, 301, "F.Ford", 3, 1, 3, 1, 36.0, 8, 16, 2, 5, 4, 5, 0, 5, 6, 1, 1, 1, 2, 22},
                  {7, 302, "G.Green", 3, 1, 3, 2, 28.0, 4, 9, 0, 2, 1, 2, 3, 7, 1, 2, 1, 0, 4, 9},
                  {7, 101, "A.Archer", 1, 3, 1, 1, 28.0, 3, 7, 0, 1, 4, 4, 0, 2, 4, 3, 0, 1, 1, 10},
                  {7, 102, "B.Blake", 1, 3, 1, 2, 22.0, 6, 10, 0, 0, 0, 0, 3, 7, 0, 0, 1, 2, 4, 12},
                  // game 8: Boston - All Stars
                  {8, 101, "A.Archer", 1, 5, 1, 1, 30.0, 4, 8, 2, 2, 1, 2, 1, 5, 7, 2, 1, 0, 2, 11},
                  {8, 103, "C.Cole", 1, 5, 1, 2, 18.0, 3, 5, 0, 0, 0, 0, 1, 6, 1, 0, 1, 1, 3, 6},
                  {8, 501, "K.King", 5, 1, 5, 1, 30.0, 9, 18, 2, 5, 4, 5, 1, 6, 3, 2, 1, 1, 2, 24},
              });
}

void insertPlayers(sqlite3* db)
{
    // BADR, BPlayer, PTADR, BPS, BH, BW, BNumber, BDOF
    insertAll(db, "INSERT INTO plb VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
              {
                  {101, "Adam Archer", 1, "PG", 188.0, 86.0, 3.0, "1982-02-14"},
                  {102, "Brian Blake", 1, "SF", 201.0, 102.0, 11.0, "1984-07-01"},
                  {103, "Carl Cole", 1, "C", 213.0, 118.0, 44.0, "1979-11-30"},
                  {201, "Dan O'Dell", 2, "G", 193.0, 95.0, 7.0, "1985-03-22"},
                  {202, "Eric Evans", 2, "PF", 206.0, 110.0, 21.0, "1983-09-09"},
                  {301, "Frank Ford", 3, "SG", 196.0, 95.0, 5.0, "1981-12-05"},
                  {302, "Gary Green", 3, "F", 203.0, 104.0, 32.0, "1986-04-18"},
                  {303, "Henry Hill", 4, "C", 211.0, 115.0, 50.0, "1980-06-06"},
                  {401, "Ivan Irons", 4, "C", 214.0, 120.0, 15.0, "1982-10-10"},
                  {402, "Jack Jones", 4, "PG", 185.0, 84.0, 1.0, "1987-01-25"},
                  {403, "Lou Lane", 4, "SG", 190.0, 88.0, 9.0, "1988-08-08"},
                  {501, "Kyle King", 5, "SF", 200.0, 99.0, 23.0, "1984-05-05"},
              });
    // Each code maps to five flags in the order of the single-position rows PG to C. G sets the
    // first two flags and F the third and fourth.
    insertAll(db, "INSERT INTO plpos VALUES (?, ?, ?, ?, ?, ?)",
              {
                  {"PG", 1, 0, 0, 0, 0},
                  {"SG", 0, 1, 0, 0, 0},
                  {"SF", 0, 0, 1, 0, 0},
                  {"PF", 0, 0, 0, 1, 0},
                  {"C", 0, 0, 0, 0, 1},
                  {"G", 1, 1, 0, 0, 0},
                  {"F", 0, 0, 1, 1, 0},
              });
}

void insertUserData(sqlite3* db)
{
    // Three rows share one group name, one of them with "b" in the third column. The other group
    // holds only player 202.
    insertAll(db, "INSERT INTO fan VALUES (?, ?, ?)",
              {
                  {"[NBA] Dream Team", 101, ""},
                  {"[NBA] Dream Team", 201, "b"},
                  {"[NBA] Dream Team", 401, ""},
                  {"[NBA] O'Brien Fans", 202, ""},
              });
    // Name, A1..A20, selection
    auto settingsRow = [](const QString& name, std::initializer_list<QString> fields, int selection) {
        Row row{name};
        // An empty text is stored as NULL, not as an empty string.
        for (const QString& field : fields) row.push_back(field.isEmpty() ? QVariant() : QVariant(field));
        while (row.size() < 21) row.push_back(QVariant());
        row.push_back(selection);
        return row;
    };
    const char* sql = "INSERT INTO settings VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
    run(db, sql, settingsRow("portal", {"http://127.0.0.1:8765/news", "", "http://127.0.0.1:8765/scores"}, 2));
    run(db, sql, settingsRow("injury", {"http://127.0.0.1:8765/injuries"}, 1));
    run(db, sql, settingsRow("thm", {"Fusion", "50", "40"}, 0));
    run(db, sql, settingsRow("fteam", {"O'Brien City", "1"}, 0));
    run(db, sql,
        settingsRow("srv",
                    {"http://127.0.0.1:8765/", "http://127.0.0.1:8765/photos/", "http://127.0.0.1:8765/fantasy/",
                     "http://127.0.0.1:8765/teams/"},
                    0));
}

} // namespace

HandFixture::HandFixture()
{
    // When no temporary folder can be made, the constructor returns early and file_ stays empty.
    if (!dir_.isValid()) return;
    file_ = LeagueDatabase::filePath(dir_.path(), QStringLiteral("NBA"));
    // The file must exist before fill, which opens it without SQLITE_OPEN_CREATE.
    LeagueDatabase::createFile(file_);
    fill();
}

void HandFixture::fill()
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file_.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle that carries the message, so it is closed before
        // throwing.
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close(db);
        throw DatabaseError(file_, message);
    }
    try {
        // The season tables are made before BEGIN, outside the transaction that holds the inserts.
        Schema::createSeasonTables(db, 1);
        Schema::createSeasonTables(db, 2);
        // One transaction covers every insert. If any insert throws, the connection is closed with
        // the transaction uncommitted, and SQLite rolls it back.
        run(db, "BEGIN");
        insertTeams(db);
        insertSchedule(db);
        insertTeamBoxScores(db);
        insertLines(db);
        insertPlayerBoxScores(db);
        insertPlayers(db);
        insertUserData(db);
        // The keys and the planner's statistics, as a league file built by the program has them.
        Schema::addMissingIndexes(db);
        run(db, "COMMIT");
        // Runs after COMMIT, so the statistics cover the committed rows and indexes.
        Schema::analyze(db);
    } catch (...) {
        // The raw handle is closed before rethrowing, since nothing else frees it.
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

SeasonContext HandFixture::season(int index)
{
    // Zero-padded to two digits, so 2 gives "02" and the tables ps02, ts02 and ls02. The
    // all-season lists always name the two seasons fill makes, whatever the index.
    const QString digits = QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0'));
    SeasonContext context;
    context.SeasonIndex = QString::number(index);
    context.SeasonPlayerTable = "ps" + digits;
    context.SeasonTeamTable = "ts" + digits;
    context.SeasonLineTable = "ls" + digits;
    context.AllSeasonPlayerTables = "ps01,ps02";
    context.AllSeasonTeamTables = "ts01,ts02";
    context.AllSeasonLineTables = "ls01,ls02";
    return context;
}

bool HandFixture::copyAsWnba() const
{
    // The && skips the copy when the folder cannot be made. QFile::copy does not overwrite, so a
    // second call fails once the target exists.
    return QDir(root()).mkpath(QStringLiteral("Data [WNBA]")) &&
           QFile::copy(file_, LeagueDatabase::filePath(root(), QStringLiteral("WNBA")));
}

} // namespace zorvex::testviews
