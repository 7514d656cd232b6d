// Query texts of the dialect, as a refresh page's statement records bring them: translated
// (plain values written in the text, and left out as bound parameters as the program runs
// them), and what translates is prepared, bound and run on a small league held in memory,
// under the outside-statement rules and a small work budget, inside a transaction that is
// rolled back.
//
// Each SELECT that translates is also run as written and through the rewrite passes (all of
// them, and one alone, chosen by the text's length) on three leagues: one with the keys of a
// league file, one with Nulls in its key fields, one whose players and teams have lost their
// keys and come twice. Any difference in the rows stops the run (abort). The rows are compared
// in their order where the order is the text's: the text as written and the rewritten one each
// give the same sequence when SQLite is told to read its tables backwards wherever no order is
// asked for (PRAGMA reverse_unordered_selects); elsewhere (no ORDER BY, ties of an ORDER BY)
// the order is SQLite's choice and only the rows are compared. A result whose very rows change
// that way (a field that is neither grouped nor aggregated) is no result of the text's, and is
// not compared.
#include "data/DatabaseError.h"
#include "data/JetTranslator.h"
#include "data/OutsideStatementRules.h"
#include "data/Schema.h"
#include "data/SchemaCatalog.h"
#include "data/Value.h"
#include "data/WorkBudget.h"

#include <QString>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace zorvex;

const char* const kRows =
    "INSERT INTO db1 VALUES (1, 'Boston', 1, 6), (2, 'O''Brien City', 1, 6), (3, 'Denver', 0, 2);"
    "INSERT INTO db2 VALUES (1, 'Season 2006-07', '2006-07', 'ps01', 'ts01', 'ls01'),"
    " (2, 'Season 2007-08', '2007-08', 'ps02', 'ts02', 'ls02');"
    "INSERT INTO sched VALUES (1, 2, '2008-01-05', 1, 2, 1, 1, 2), (2, 2, '2008-01-07', 2, 3, 0, 2, 3),"
    " (3, 2, '2008-01-09', 1, 3, 1, 1, 3);"
    "INSERT INTO plb VALUES (101, 'Adam Archer', 1, 'G', 190.5, 88, 7, '1985-03-04'),"
    " (201, 'Dan O''Dell', 2, 'F', 201, 99.5, 11, '1990-12-31'), (102, 'Al Able', 1, '01', 199, 90, 1, NULL);"
    // Positions kept as text under a unique key: '01' and '1' are both equal to the number 1.
    "INSERT INTO plpos VALUES ('G', 1, 0, 0, 0, 0), ('F', 0, 0, 1, 0, 0), ('01', 0, 1, 0, 0, 0), ('1', 0, 0, 0, 0, 1);"
    "INSERT INTO ps02 VALUES (1, 101, 'A.Archer', 1, 2, 1, 1, 31.5, 7, 15, 2, 5, 3, 4, 1, 6, 5, 2, 1, 0, 3, 19),"
    " (1, 201, 'D.O''Dell', 2, 1, 2, 1, 28, 5, 12, 1, 3, 2, 2, 2, 8, 2, 3, 0, 1, 4, 13),"
    " (3, 101, 'A.Archer', 1, 3, 1, 1, 30, 6, 14, 1, 4, 2, 2, 0, 5, 4, 1, 2, 0, 2, 15),"
    " (3, 102, 'A.Able', 1, 3, 1, 2, 12, 1, 3, 0, 1, 0, 0, 1, 2, 0, 0, 0, 0, 1, 2);"
    "INSERT INTO ts02 VALUES (1, 1, 2, 25, 26, 24, 27, 0, 102, 40, 85, 9, 25, 13, 17, 11, 44, 23, 14, 8, 5, 19),"
    " (1, 2, 1, 20, 21, 30, 24, 0, 95, 36, 80, 7, 20, 16, 20, 10, 40, 20, 12, 6, 4, 22);"
    "INSERT INTO ls02 VALUES (1, 1, -45, 2105), (3, 1, 30, 1990);"
    "INSERT INTO fan VALUES ('[NBA] Mine', 101, ''), ('[NBA] Mine', 201, 'b');"
    "INSERT INTO settings (Name, A1) VALUES ('srv', '127.0.0.1:8000');";

// Rows the keys allow: Nulls in key fields, twice.
const char* const kNulls =
    "INSERT INTO plb (BADR, BPlayer, PTADR, BPS) VALUES (NULL, 'N.Obody', 2, 'G'), (NULL, 'N.Either', 2, 'F'),"
    " (301, NULL, NULL, NULL);"
    "INSERT INTO db1 VALUES (NULL, 'Nowhere', 1, 1), (NULL, 'Elsewhere', 1, 1);"
    "INSERT INTO plpos VALUES (NULL, 1, 1, 1, 1, 1), (NULL, 0, 0, 0, 0, 0);"
    "INSERT INTO ts02 (TGKEY, STEAMADR, VTEAMADR) VALUES (1, NULL, NULL), (NULL, 2, 1);"
    "INSERT INTO ps02 (PGKey, PADR, Player, PTEAMADR, WTEAMADR) VALUES (1, NULL, NULL, 2, 1), (NULL, 201, 'D.O''Dell', 2, 1);"
    "INSERT INTO sched (GKey, Season) VALUES (NULL, 2), (10, NULL);";

// Players, teams, positions and games without their keys, and twice.
const char* const kDuplicates =
    "DROP INDEX plb_BADR_key; DROP INDEX db1_BTADR_key; DROP INDEX plpos_PPS_key; DROP INDEX sched_GKey_key;"
    "INSERT INTO plb SELECT * FROM plb WHERE BADR = 101;"
    "INSERT INTO db1 SELECT * FROM db1 WHERE BTADR = 1;"
    "INSERT INTO plpos SELECT * FROM plpos WHERE PPS = 'G';"
    "INSERT INTO ps02 SELECT * FROM ps02 WHERE PGKey = 3 AND PADR = 101;"
    "INSERT INTO sched SELECT * FROM sched WHERE GKey = 3;";

struct League {
    sqlite3* db = nullptr;
    std::unique_ptr<SqliteCatalog> catalog;
};

// The league with the keys a league file gets once its rows are in (the rewrites rest on
// them), then the rows of a variant.
League makeLeague(const char* variant)
{
    League league;
    if (sqlite3_open(":memory:", &league.db) != SQLITE_OK) std::abort();
    Schema::createLeagueTables(league.db);
    Schema::createSeasonTables(league.db, 1);
    Schema::createSeasonTables(league.db, 2);
    JetTranslator::registerFunctions(league.db);
    if (sqlite3_exec(league.db, kRows, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
    Schema::addMissingIndexes(league.db);
    if (variant && sqlite3_exec(league.db, variant, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
    sqlite3_exec(league.db, "ANALYZE", nullptr, nullptr, nullptr);
    league.catalog = std::make_unique<SqliteCatalog>(league.db);
    return league;
}

const std::array<League, 3>& leagues()
{
    static const std::array<League, 3> all = {makeLeague(nullptr), makeLeague(kNulls), makeLeague(kDuplicates)};
    return all;
}

void bind(sqlite3_stmt* stmt, const std::vector<Value>& values)
{
    for (size_t i = 0; i < values.size(); ++i) {
        const Value& v = values[i];
        const int n = int(i) + 1;
        if (v.isNull()) {
            sqlite3_bind_null(stmt, n);
        } else if (v.isInteger()) {
            sqlite3_bind_int64(stmt, n, v.toInt());
        } else if (v.isReal()) {
            sqlite3_bind_double(stmt, n, v.toDouble());
        } else {
            const QByteArray text = v.toString().toUtf8();
            sqlite3_bind_text(stmt, n, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
    }
}

void run(sqlite3* db, const JetTranslation& translation)
{
    OutsideStatementRules rules({"ps02", "ts02", "ls02"});
    rules.install(db, translation.kind == JetTranslation::Kind::CreateTable);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, translation.sql.c_str(), int(translation.sql.size()), &stmt, nullptr) == SQLITE_OK) {
        if (sqlite3_bind_parameter_count(stmt) != int(translation.parameters.size())) std::abort();
        bind(stmt, translation.parameters);
        const WorkBudget budget(db, WorkBudget::Limits{200, 200000});
        for (int rows = 0; rows < 1000 && sqlite3_step(stmt) == SQLITE_ROW; ++rows)
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) sqlite3_column_text(stmt, c);
    }
    sqlite3_finalize(stmt);
    OutsideStatementRules::uninstall(db);
}

// ---- Rows as written and rewritten ------------------------------------------------------

using Row = std::vector<std::string>;

// The rows of a SELECT, each value with its kind; numbers to 12 digits, as far as two sums of
// the same numbers in another order agree. Nullopt when SQLite ended it before its last row
// (the work budget, too many rows); an error is a result of its own.
struct Rows {
    bool prepared = false;
    std::string error;
    std::vector<Row> rows;
};

std::optional<Rows> rowsOf(sqlite3* db, const std::string& sql, bool backwards)
{
    sqlite3_exec(db, backwards ? "PRAGMA reverse_unordered_selects = 1" : "PRAGMA reverse_unordered_selects = 0", nullptr,
                 nullptr, nullptr);
    Rows out;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &stmt, nullptr) != SQLITE_OK) return out;
    out.prepared = true;
    const WorkBudget budget(db, WorkBudget::Limits{200, 200000});
    int rc = SQLITE_ROW;
    while (out.rows.size() < 1000 && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Row row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            char number[40];
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_NULL: row.emplace_back("null"); break;
            case SQLITE_INTEGER: row.push_back("i" + std::to_string(sqlite3_column_int64(stmt, c))); break;
            case SQLITE_FLOAT:
                std::snprintf(number, sizeof number, "r%.12g", sqlite3_column_double(stmt, c) + 0.0);
                row.emplace_back(number);
                break;
            default: row.push_back("t" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))));
            }
        }
        out.rows.push_back(std::move(row));
    }
    const bool ended = budget.end() != WorkBudget::End::None || rc == SQLITE_ROW;
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) out.error = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    if (ended) return std::nullopt;
    return out;
}

std::vector<Row> sorted(std::vector<Row> rows)
{
    std::sort(rows.begin(), rows.end());
    return rows;
}

[[noreturn]] void differ(const QString& text, const std::string& asWritten, const std::string& rewritten, const char* what)
{
    std::fprintf(stderr, "the rewrite passes change the %s\ntext: %s\nas written: %s\nrewritten: %s\n", what,
                 text.toUtf8().constData(), asWritten.c_str(), rewritten.c_str());
    std::abort();
}

// The text as written and rewritten give the same rows, in the same order where the text
// decides it.
void compare(sqlite3* db, const QString& text, const std::string& asWritten, const std::string& rewritten)
{
    const auto a0 = rowsOf(db, asWritten, false), a1 = rowsOf(db, asWritten, true);
    const auto r0 = rowsOf(db, rewritten, false), r1 = rowsOf(db, rewritten, true);
    if (!a0 || !a1 || !r0 || !r1) return;
    if (a0->prepared != r0->prepared) differ(text, asWritten, rewritten, "text's acceptance by SQLite");
    if (!a0->prepared) return;
    if (a0->error.empty() != r0->error.empty()) differ(text, asWritten, rewritten, "text's failure");
    if (!a0->error.empty()) return;
    const std::vector<Row> rows = sorted(a0->rows);
    if (rows != sorted(a1->rows)) return;  // rows SQLite chooses: no result of the text
    if (sorted(r0->rows) != rows) differ(text, asWritten, rewritten, "rows");
    if (a0->rows == a1->rows && r0->rows == r1->rows && r0->rows != a0->rows) differ(text, asWritten, rewritten, "order");
}

void compareWithAndWithoutPasses(const QString& text)
{
    const JetPass alone = JetPassSet::every()[size_t(text.size()) % JetPassSet::every().size()];
    for (const League& league : leagues()) {
        std::string asWritten;
        try {
            const JetTranslation t = JetTranslator(*league.catalog, JetPassSet::none()).translate(text);
            if (t.kind != JetTranslation::Kind::Select) return;
            asWritten = t.sql;
        } catch (const DatabaseError&) {
            return;
        }
        for (const JetPassSet passes : {JetPassSet::all(), JetPassSet{alone}}) {
            std::string rewritten;
            try {
                rewritten = JetTranslator(*league.catalog, passes).translate(text).sql;
            } catch (const DatabaseError&) {
                differ(text, asWritten, "(refused)", "text's acceptance by the translator");
            }
            if (rewritten != asWritten) compare(league.db, text, asWritten, rewritten);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096) return -1;
    sqlite3* db = leagues().front().db;
    static const JetTranslator translator(*leagues().front().catalog);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        // Values written into the text (the form the command-line tool prints)...
        translator.translate(text);
    } catch (const DatabaseError&) {
    }
    try {
        // ...and left out of it as parameters, the form the program runs.
        const JetTranslation translation = translator.translate(text, JetTranslator::Values::Bound);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        run(db, translation);
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    } catch (const DatabaseError&) {
        // Text the dialect does not accept: refused with a message, as it should be.
    }
    compareWithAndWithoutPasses(text);
    return 0;
}
