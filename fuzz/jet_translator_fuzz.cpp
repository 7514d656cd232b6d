// Query texts of the dialect, as a refresh page's statement records bring them: translated
// (plain values written in the text, and left out as bound parameters as the program runs
// them), and what translates is prepared, bound and run on a small league held in memory,
// under the outside-statement rules and a small work budget, inside a transaction that is
// rolled back.
// The league has the keys of a league file, so the rewrites that rest on them are taken too.
#include "data/DatabaseError.h"
#include "data/JetTranslator.h"
#include "data/OutsideStatementRules.h"
#include "data/Schema.h"
#include "data/SchemaCatalog.h"
#include "data/Value.h"
#include "data/WorkBudget.h"

#include <QString>
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using namespace zorvex;

sqlite3* league()
{
    static sqlite3* db = [] {
        sqlite3* d = nullptr;
        if (sqlite3_open(":memory:", &d) != SQLITE_OK) std::abort();
        Schema::createLeagueTables(d);
        Schema::createSeasonTables(d, 1);
        Schema::createSeasonTables(d, 2);
        JetTranslator::registerFunctions(d);
        const char* rows =
            "INSERT INTO db1 VALUES (1, 'Boston', 1, 6), (2, 'O''Brien City', 1, 6), (3, 'Denver', 0, 2);"
            "INSERT INTO db2 VALUES (1, 'Season 2006-07', '2006-07', 'ps01', 'ts01', 'ls01'),"
            " (2, 'Season 2007-08', '2007-08', 'ps02', 'ts02', 'ls02');"
            "INSERT INTO sched VALUES (1, 2, '2008-01-05', 1, 2, 1, 1, 2), (2, 2, '2008-01-07', 2, 3, 0, 2, 3);"
            "INSERT INTO plb VALUES (101, 'Adam Archer', 1, 'G', 190.5, 88, 7, '1985-03-04'),"
            " (201, 'Dan O''Dell', 2, 'F', 201, 99.5, 11, '1990-12-31');"
            "INSERT INTO ps02 VALUES (1, 101, 'A.Archer', 1, 2, 1, 1, 31.5, 7, 15, 2, 5, 3, 4, 1, 6, 5, 2, 1, 0, 3, 19),"
            " (1, 201, 'D.O''Dell', 2, 1, 2, 1, 28, 5, 12, 1, 3, 2, 2, 2, 8, 2, 3, 0, 1, 4, 13);"
            "INSERT INTO ts02 VALUES (1, 1, 2, 25, 26, 24, 27, 0, 102, 40, 85, 9, 25, 13, 17, 11, 44, 23, 14, 8, 5, 19);"
            "INSERT INTO ls02 VALUES (1, 1, -45, 2105);"
            "INSERT INTO settings (Name, A1) VALUES ('srv', '127.0.0.1:8000');";
        if (sqlite3_exec(d, rows, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
        // The keys a league file gets once its rows are in: the translator's rewrites rest on them.
        Schema::addMissingIndexes(d);
        return d;
    }();
    return db;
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096) return -1;
    sqlite3* db = league();
    static const SqliteCatalog catalog(db);
    static const JetTranslator translator(catalog);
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
    return 0;
}
