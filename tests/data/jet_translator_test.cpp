// The Jet-dialect translator, checked by running its SQLite text on a small hand-made league:
// each case is a Jet text and the rows and column names it must give.
#include "data/DatabaseError.h"
#include "data/JetEmitter.h"
#include "data/JetParser.h"
#include "data/JetPasses.h"
#include "data/JetTranslator.h"
#include "data/Schema.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace zorvex {
namespace {

using Row = std::vector<std::string>;

// Teams 1 Boston, 2 Denver, 3 O'Brien City (East, West, East), 4 All Stars (no conference).
// Games of season 1: 1 Boston-Denver 100-90, 2 Denver-Boston 95-99 (overtime 5 and 9),
// 3 Boston-O'Brien City not played yet. Players 11 Al Able and 12 Bo Baker (Boston),
// 21 Cy Cole (Denver, no birth date).
const char* const kFixtureRows[] = {
    "INSERT INTO db1 VALUES (1, 'Boston', 1, 1), (2, 'Denver', 0, 2), (3, 'O''Brien City', 1, 1), (4, 'All Stars', -1, 3)",
    "INSERT INTO db2 VALUES (1, 'Season 1', 'S1', 'ps01', 'ts01', 'ls01')",
    "INSERT INTO sched VALUES (1, 1, '2009-01-10', 1, 2, 1, 1, 2), (2, 1, '2009-01-12', 2, 1, 1, 2, 1),"
    " (3, 1, '2009-01-20', 1, 3, 0, 1, 3)",
    "INSERT INTO ts01 VALUES (1, 1, 2, 25, 25, 25, 25, 0, 100, 40, 80, 8, 20, 12, 15, 10, 44, 22, 12, 7, 5, 20),"
    " (1, 2, 1, 20, 20, 25, 25, 0, 90, 35, 85, 6, 25, 14, 20, 12, 40, 18, 14, 6, 4, 22),"
    " (2, 2, 1, 20, 25, 25, 20, 5, 95, 38, 82, 7, 21, 12, 16, 9, 41, 20, 13, 8, 3, 19),"
    " (2, 1, 2, 25, 20, 25, 20, 9, 99, 39, 80, 9, 22, 12, 14, 11, 43, 24, 11, 9, 6, 21)",
    "INSERT INTO ls01 VALUES (1, 1, -55, 1905), (1, 2, 55, 1905)",
    "INSERT INTO ps01 VALUES (1, 11, 'A.Able', 1, 2, 1, 1, 30.5, 5, 10, 1, 3, 2, 2, 1, 4, 6, 2, 1, 0, 2, 13),"
    " (2, 11, 'A.Able', 1, 2, 1, 1, 29.5, 7, 14, 2, 4, 0, 0, 0, 6, 4, 3, 2, 1, 3, 16),"
    " (1, 12, 'B.Baker', 1, 2, 1, 2, 20, 3, 6, 0, 0, 1, 2, 3, 9, 1, 1, 0, 2, 4, 7),"
    " (1, 21, 'C.Cole', 2, 1, 2, 1, 35, 9, 20, 3, 8, 4, 5, 1, 5, 2, 4, 1, 0, 1, 25)",
    "INSERT INTO plb VALUES (11, 'Al Able', 1, 'PG', 190, 88, 7, '1985-03-04'),"
    " (12, 'Bo Baker', 1, 'C', 211, 110, 33, '1982-11-30'), (21, 'Cy Cole', 2, 'SF', 201, 99, 23, NULL)",
    "INSERT INTO plpos VALUES ('PG', 1, 0, 0, 0, 0), ('C', 0, 0, 0, 0, 1), ('SF', 0, 0, 1, 0, 0)",
    "INSERT INTO fan VALUES ('[NBA] Mine', 11, ''), ('[NBA] Mine', 21, 'b')",
    "INSERT INTO settings (Name, A1, A2, A3) VALUES ('thm', 'Fusion', '50', '40'), ('fteam', 'Boston', '0', NULL)",
};

// Renders a result cell as text for comparison with expected rows: a null as "NULL", a real
// through "%.10g", integers and texts as SQLite's own text.
std::string cellText(sqlite3_stmt* stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        return "NULL";
    case SQLITE_FLOAT: {
        char buffer[40];
        // "%.10g" keeps ten significant digits and drops trailing zeros, so a real 8.0 prints as
        // "8", 3.5 as "3.5" and (7 + 3.5) / (10 + 3.5) as "0.7777777778"; an expected row shows a
        // point only where a real has a fraction.
        std::snprintf(buffer, sizeof buffer, "%.10g", sqlite3_column_double(stmt, column));
        return buffer;
    }
    default:
        return reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    }
}

// An in-memory league for one test: the league tables and season 1's tables hold the fixture rows,
// the dialect's functions are registered, and translators over a catalog of the same connection
// turn Jet texts into SQLite text that the tests then run there.
class JetLeague {
public:
    // keys: the unique keys and join indexes a league file gets once its rows are in.
    explicit JetLeague(bool keys = false)
    {
        // The catalog and the translators are made last, over the finished tables, with the keys
        // already in when they were asked for.
        sqlite3_open(":memory:", &db_);
        Schema::createLeagueTables(db_);
        Schema::createSeasonTables(db_, 1);
        JetTranslator::registerFunctions(db_);
        for (const char* sql : kFixtureRows) exec(sql);
        if (keys) Schema::addMissingIndexes(db_);
        catalog_ = std::make_unique<SqliteCatalog>(db_);
        translator_ = std::make_unique<JetTranslator>(*catalog_);
        asWritten_ = std::make_unique<JetTranslator>(*catalog_, false);
    }
    // Torn down in reverse order of building: the translators were built over the catalog, so they
    // go before it, and the catalog before the connection.
    ~JetLeague()
    {
        translator_.reset();
        asWritten_.reset();
        catalog_.reset();  // its statements end before the connection
        sqlite3_close(db_);
    }

    sqlite3* db() const { return db_; }
    const SchemaCatalog& catalog() const { return *catalog_; }
    // Uses the default translator, whose output the pass tests below take as the text with every
    // rewrite.
    JetTranslation translate(const std::string& jet) const { return translator_->translate(QString::fromStdString(jet)); }
    // The text through some of the rewrite passes only.
    JetTranslation translateWith(JetPassSet passes, const std::string& jet) const
    {
        // A fresh translator for each call, limited to the given passes, over the same catalog.
        return JetTranslator(*catalog_, passes).translate(QString::fromStdString(jet));
    }
    // The text as written, without the rewrites.
    JetTranslation translateAsWritten(const std::string& jet) const
    {
        return asWritten_->translate(QString::fromStdString(jet));
    }

    // What a run gives: column names and kinds from the translation, rows as cellText strings from
    // running its SQLite text.
    struct Result {
        std::vector<std::string> names;
        std::vector<ColumnKind> kinds;
        std::vector<Row> rows;
    };

    // Translates and runs a text; fails the test on a database error.
    Result run(const std::string& jet) const
    {
        // A refused text throws DatabaseError out of translate, and run lets it through to the
        // caller; only SQLite failures inside rows() become test failures.
        const JetTranslation t = translate(jet);
        Result r;
        for (const QString& name : t.columnNames) r.names.push_back(name.toStdString());
        r.kinds = t.columnKinds;
        r.rows = rows(t.sql);
        return r;
    }

    // Steps any statement to its end, selects, statements that change data and EXPLAIN QUERY PLAN
    // alike, and returns each row as cell texts. A failure to prepare or to step is recorded with
    // ADD_FAILURE and the rows read so far are returned, so the test goes on.
    std::vector<Row> rows(const std::string& sql) const
    {
        sqlite3_stmt* stmt = nullptr;
        std::vector<Row> out;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "prepare failed: " << sqlite3_errmsg(db_) << "\n" << sql;
            return out;
        }
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            Row row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) row.push_back(cellText(stmt, c));
            out.push_back(std::move(row));
        }
        if (rc != SQLITE_DONE) ADD_FAILURE() << "step failed: " << sqlite3_errmsg(db_) << "\n" << sql;
        sqlite3_finalize(stmt);
        return out;
    }

    // sqlite3_exec runs several statements separated by semicolons, as kTextCodes needs; a failure
    // is recorded and the league kept.
    void exec(const char* sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            ADD_FAILURE() << "fixture: " << (error ? error : "?") << "\n" << sql;
            sqlite3_free(error);
        }
    }

private:
    sqlite3* db_ = nullptr;
    std::unique_ptr<SqliteCatalog> catalog_;
    std::unique_ptr<JetTranslator> translator_, asWritten_;
};

// One Jet text and the column names and rows it must give.
struct QueryCase {
    const char* title;
    const char* jet;
    std::vector<std::string> names;
    std::vector<Row> rows;
    bool ordered = true;  // false: compare the rows in any order
};

// Prints a case by its title, so gtest names a failing parameter by it rather than by its bytes.
std::ostream& operator<<(std::ostream& out, const QueryCase& c) { return out << c.title; }

// The cases live in a function-local static, built on first use, so the suite instantiation can
// refer to them and the reference stays valid for the whole run.
const std::vector<QueryCase>& queryCases()
{
    // A true comparison is -1 and a false one 0: in (STD=0)*1+STD game 3, not played and with STD
    // 0, gives -1 * 1 + 0 = -1, games 1 and 2 give 0 * 1 + 1 = 1. An unnamed column is named
    // Expr1000 plus its position counted from 0, so the ninth, Count(*), becomes Expr1008; a field
    // two sources share keeps its alias, as in a.TNAME.
    static const std::vector<QueryCase> cases = {
        // 1. Comparisons: -1/0 as values, plain conditions in WHERE, HAVING and ON.
        {"comparison as a value is -1 or 0",
         "Select GKey, (HTEAMADR = 1) as home, Abs(GKey > 1) as later\nfrom sched\nOrder by GKey",
         {"GKey", "home", "later"}, {{"1", "-1", "0"}, {"2", "0", "1"}, {"3", "-1", "1"}}},
        {"a true comparison turns a zero divisor into -1",
         "Select GKey, (STD=0)*1+STD as d from sched Order by GKey", {"GKey", "d"}, {{"1", "1"}, {"2", "1"}, {"3", "-1"}}},
        {"sums of Abs of comparisons count wins and losses",
         "Select Sum(Abs(i.sFnl>j.sFnl)) as w, Sum(Abs(i.sFnl<j.sFnl)) as l from ts01 as i, ts01 j\n"
         "Where i.TGKEY = j.TGKEY And i.STEAMADR = j.VTEAMADR And i.STEAMADR = 1",
         {"w", "l"}, {{"2", "0"}}},
        {"And, Or and Not of comparisons as values",
         "Select GKey, ((GKey > 1) And (STD = 1)) as a, ((GKey = 1) Or (STD = 0)) as o, Not (GKey > 1) as n\n"
         "from sched Order by GKey",
         {"GKey", "a", "o", "n"}, {{"1", "0", "-1", "-1"}, {"2", "-1", "0", "0"}, {"3", "0", "-1", "0"}}},
        {"conditions with And, Or and Not",
         "Select GKey from sched\nWhere GKey > 1 And (STD = 1 Or HTEAMADR = 2) And Not GKey = 3", {"GKey"}, {{"2"}}},
        {"comparison in HAVING", "Select PADR, Count(*) as n from ps01\nGroup by PADR\nHaving Count(*) > 1",
         {"PADR", "n"}, {{"11", "2"}}},
        {"comparison in ON of inner joins",
         "Select a.TNAME, b.TNAME from (sched Inner Join db1 a On a.BTADR = sched.HTEAMADR)\n"
         "Inner Join db1 b On b.BTADR = sched.ATEAMADR Where GKey = 1",
         {"a.TNAME", "b.TNAME"}, {{"Boston", "Denver"}}},
        {"left join keeps a team without games",
         "Select TNAME, GKey from db1 Left Join sched On sched.HTEAMADR = db1.BTADR Where CONFERENCE = -1",
         {"TNAME", "GKey"}, {{"All Stars", "NULL"}}},
        {"IN, NOT IN, IS NULL, LIKE and sub-selects",
         "Select BADR from plb\nWhere BADR In (11, 21) And BDOF Is Null Or BPS Not In (Select PPS from plpos Where P1 = 1)"
         " And BPlayer Like 'Bo%'",
         {"BADR"}, {{"12"}, {"21"}}, false},
        {"LIKE with % and _ compares case-sensitively",
         "Select TNAME, (TNAME Like 'bos%') as lower, (TNAME Like 'B_st%') as upper, (TNAME Not Like '%[*]%') as star\n"
         "from db1 Where TNAME Like '%n%' Order by TNAME",
         {"TNAME", "lower", "upper", "star"},
         {{"Boston", "0", "-1", "-1"}, {"Denver", "0", "0", "-1"}, {"O'Brien City", "0", "0", "-1"}}},
        {"a comparison result as a value of IN and BETWEEN",
         "Select GKey, (GKey In (1, 3)) as i, (GKey Between 2 And 3) as b, (BDOF Is Null) as n from sched, plb\n"
         "Where BADR = 21 Order by GKey",
         {"GKey", "i", "b", "n"}, {{"1", "-1", "0", "-1"}, {"2", "0", "-1", "-1"}, {"3", "-1", "-1", "-1"}}},

        // 2. Division.
        {"slash divides as floating point; backslash, Mod and ^",
         "Select 1/1000 as a, 7/2 as b, GKey/0 as c, 7\\2 as d, 7 Mod 2 as e, 2^3 as f from sched Where GKey = 1",
         {"a", "b", "c", "d", "e", "f"}, {{"0.001", "3.5", "NULL", "3", "1", "8"}}},
        {"sums of integer fields divide as floating point", "Select Sum(FGM)/Sum(FGA) as p from ps01 Where PADR = 11",
         {"p"}, {{"0.5"}}},

        // 3. Plus.
        {"plus joins texts and adds numbers",
         "Select BPlayer +' ['+BPS+'] 'as c1, BH + BW as hw, BNumber + 1 as n from plb Where BADR = 11",
         {"c1", "hw", "n"}, {{"Al Able [PG] ", "278", "8"}}},
        {"a numeric text plus a number adds", "Select '3' + 4 as a, 4 + '3' as b, '1' + '2' as c from db1 Where BTADR = 1",
         {"a", "b", "c"}, {{"7", "7", "12"}}},
        {"Null plus anything is Null",
         "Select Null + 1 as a, TNAME + Null as b, BDOF + 1 as c, BPlayer + BDOF as d from plb, db1\n"
         "Where BADR = 21 And BTADR = PTADR",
         {"a", "b", "c", "d"}, {{"NULL", "NULL", "NULL", "NULL"}}},
        {"types pass through a sub-select in FROM",
         "Select q.n + '*' as t, q.k + 1 as k from (Select TNAME as n, BTADR as k from db1 Where BTADR = 1) as q",
         {"t", "k"}, {{"Boston*", "2"}}},
        {"a union of a number and a text decides per row",
         "Select u.v + 1 as w from (Select BTADR as v from db1 Where BTADR = 1\n"
         "Union Select '5' from db1 Where BTADR = 1) as u\nOrder by 1",
         {"w"}, {{"2"}, {"6"}}},
        {"function results have types",
         "Select Str(BTADR) + '!' as s, Len(TNAME) + 1 as l, Left(TNAME, 2) + Right(TNAME, 2) as lr from db1 Where BTADR = 1",
         {"s", "l", "lr"}, {{" 1!", "7", "Boon"}}},
        {"a date plus or minus days", "Select GDate + 1 as d, GDate - 1 as e, GDate - {d'2009-01-01'} as n from sched Where GKey = 1",
         {"d", "e", "n"}, {{"2009-01-11", "2009-01-09", "9"}}},
        {"ampersand joins and treats one Null as empty",
         "Select TNAME & Null as a, BTADR & 'x' as b, 1.5 & '' as c, Null & Null as d from db1 Where BTADR = 1",
         {"a", "b", "c", "d"}, {{"Boston", "1x", "1.5", "NULL"}}},

        // 4. Dates.
        {"date literals with or without a blank, right after between",
         "Select GKey from sched\nWhere GDate between{d'2009-01-10'} and {d '2009-01-12'}\nOrder by GKey", {"GKey"},
         {{"1"}, {"2"}}},
        {"dates compare as days", "Select GKey from sched Where GDate < {d'2009-01-12'} AND STD = 1", {"GKey"}, {{"1"}}},
        {"a date literal as a value", "Select {d'2009-02-01'} as d, #2009-02-03# as e from db1 Where BTADR = 1", {"d", "e"},
         {{"2009-02-01", "2009-02-03"}}},

        // 5. Functions.
        {"Str, Round half to even and Abs",
         "Select Str(12) as a, Str(-459.65) as b, Str(0.24) as c, Round(2.5) as d, Round(3.5) as e,\n"
         "Round(0.125, 2) as f, Round(2.345, 2) as g, Abs(-3) as h, Round(-2.5) as i from db1 Where BTADR = 1",
         {"a", "b", "c", "d", "e", "f", "g", "h", "i"}, {{" 12", "-459.65", " .24", "2", "4", "0.12", "2.35", "3", "-2"}}},
        {"a minus before a negative value or True is a negation, not a comment",
         "Select -True as a, -(-3) as b, - -2 as c, -(Not 0) as d from db1 Where BTADR = 1", {"a", "b", "c", "d"},
         {{"1", "3", "2", "1"}}},
        {"Str of rounded averages joined by plus",
         "Select STR(Round(Avg(TGM)*10)/10)+' -'+STR(Round(Avg(TGA)*10)/10) from ps01\nWhere PAdr = 11\nGroup by Padr",
         {"Expr1000"}, {{" 1.5 - 3.5"}}},
        {"Left, Right and Len at their edges",
         "Select Left(TNAME, 0) as a, Left(TNAME, 99) as b, Right(TNAME, 0) as c, Right(TNAME, 99) as d,\n"
         "Right(TNAME, 3) as e, Len(TNAME) as f, Len(Null) as g, Left(Null, 2) as h, Right(Null, 2) as i\n"
         "from db1 Where BTADR = 1",
         {"a", "b", "c", "d", "e", "f", "g", "h", "i"}, {{"", "Boston", "", "Boston", "ton", "6", "NULL", "NULL", "NULL"}}},
        {"Left with a count worked out per row",
         "Select Left(TNAME, BTADR + 1) as a, Left(TNAME, 1.5) as b, Left(Null, BTADR) as c from db1 Where BTADR = 1",
         {"a", "b", "c"}, {{"Bo", "Bo", "NULL"}}},
        {"ordered by the name without its initial",
         "Select Distinct Player, Right(Player,Len(Player)-2) from ps01\nOrder by Right(Player,Len(Player)-2) Desc",
         {"Player", "Expr1001"}, {{"C.Cole", "Cole"}, {"B.Baker", "Baker"}, {"A.Able", "Able"}}},
        {"Count, Sum and Avg skip Nulls", "Select Count(*) as n, Count(BDOF) as b, Sum(BH) as s, Avg(BW) as a from plb",
         {"n", "b", "s", "a"}, {{"3", "2", "602", "99"}}},
        {"aggregates of no rows", "Select Count(*) as n, Sum(BH) as s, Avg(BW) as a from plb Where BADR = 0",
         {"n", "s", "a"}, {{"0", "NULL", "NULL"}}},
        {"Distinct(x) is DISTINCT x", "Select Distinct(Conference) from db1 Order by 1", {"Expr1000"},
         {{"-1"}, {"0"}, {"1"}}},
        {"Mid, UCase, IIf and Nz",
         "Select Mid(TNAME, 2, 3) as m, UCase(TNAME) as u, IIf(BTADR > 1, 'x', 'y') as i, Nz(Null, 5) as z\n"
         "from db1 Where BTADR = 1",
         {"m", "u", "i", "z"}, {{"ost", "BOSTON", "y", "5"}}},

        // 6. Identifiers.
        {"reserved words and odd aliases as names",
         "Select Pts as 3PM, To as _TO, FTA as 1PA, To, [To] as [Day] from ps01 Where PADR = 12",
         {"3PM", "_TO", "1PA", "To", "Day"}, {{"7", "1", "2", "1", "1"}}},
        {"AS To and the field Name",
         "Select TNAME as To, Name from db1, settings Where BTADR = 1 And Name = 'thm'", {"To", "Name"},
         {{"Boston", "thm"}}},
        {"names of tables and fields ignore case", "select tname, Btadr from DB1 where btadr = 2", {"tname", "Btadr"},
         {{"Denver", "2"}}},
        {"an apostrophe doubled in a text", "Select BTADR from db1 Where TNAME = 'O''Brien City'", {"BTADR"}, {{"3"}}},
        {"texts compare case-sensitively", "Select BTADR from db1 Where TNAME = 'boston'", {"BTADR"}, {}},

        // 7. UNION.
        {"ORDER BY of the first part sorts the whole union",
         "Select GKey, GDate from sched Where GKey = 3 Order By GKey Desc\nUnion\nSelect GKey, GDate from sched Where GKey < 3",
         {"GKey", "GDate"}, {{"3", "2009-01-20"}, {"2", "2009-01-12"}, {"1", "2009-01-10"}}},
        {"ORDER BY in every part, as the head-to-head list writes it",
         "Select GKey as k from sched Where GKey = 3\nOrder By GKey Desc\nUnion\nSelect GKey from sched Where GKey = 1\n"
         "Order By GKey Desc\nUnion\nSelect GKey from sched Where GKey = 2\nOrder By GKey Desc",
         {"k"}, {{"3"}, {"2"}, {"1"}}},
        {"ORDER BY an alias of the last part",
         "Select TNAME, 1 as nbr from db1 Where BTADR = 2\nUnion\nSelect TNAME, 2 as nbr from db1 Where BTADR = 1\n"
         "Order by nbr Desc",
         {"TNAME", "nbr"}, {{"Boston", "2"}, {"Denver", "1"}}},
        {"UNION removes duplicates", "Select HTEAMADR as t from sched\nUnion\nSelect ATEAMADR from sched", {"t"},
         {{"1"}, {"2"}, {"3"}}},
        {"UNION ALL keeps them", "Select HTEAMADR as t from sched\nUnion All\nSelect ATEAMADR from sched", {"t"},
         {{"1"}, {"2"}, {"1"}, {"2"}, {"1"}, {"3"}}, false},

        // 8. Result names.
        {"bare names, shared names as alias.field, Expr by position",
         "Select Season, GKEY,GDATE,a.TNAME,b.TNAME,i.SFNL,j.SFNL,i.sOT+j.sOT as OT, Count(*)\n"
         "from sched,db1 a,db1 b,ts01 i,ts01 j\nWhere GKEY = i.TGKEY\nAnd GKEY = j.TGKEY\nAnd i.STeamADR = HTEAMADR\n"
         "And j.STeamADR = ATEAMADR\nAnd a.BTADR = HTEAMADR\nAnd b.BTADR = ATEAMADR\n"
         "Group by Season, GKEY, GDATE, a.TNAME, b.TNAME, i.SFNL, j.SFNL, i.sOT, j.sOT\nOrder by Gkey",
         {"Season", "GKEY", "GDATE", "a.TNAME", "b.TNAME", "i.SFNL", "j.SFNL", "OT", "Expr1008"},
         {{"1", "1", "2009-01-10", "Boston", "Denver", "100", "90", "0", "1"},
          {"1", "2", "2009-01-12", "Denver", "Boston", "95", "99", "14", "1"}}},
        {"unaliased aggregates count from Expr1000", "Select Sum(Pts), Sum(Ast) from ps01", {"Expr1000", "Expr1001"},
         {{"61", "13"}}},
        {"a field then an aggregate", "Select PADR, Sum(Pts) from ps01 Group by PADR", {"PADR", "Expr1001"},
         {{"11", "29"}, {"12", "7"}, {"21", "25"}}, false},
        {"star gives the table's fields in order", "Select * from plpos Where PPS = 'C'",
         {"PPS", "P1", "P2", "P3", "P4", "P5"}, {{"C", "0", "0", "0", "0", "1"}}},
        {"a qualified field of a table named in FROM",
         "Select ps01.PTeam, sched.ATeam from sched, ps01 Where GKey = PGKey And ps01.PTeam = sched.ATeam And PADR = 21",
         {"PTeam", "ATeam"}, {{"2", "2"}}},
        {"a constant row from a one-row table, as the week table builds it",
         "Select 1 as Week,'03.11.2008' as Day,'2','0'\nfrom sched\nWhere Gkey = 1\nUnion\n"
         "Select 2 as Week,'10.11.2008' as Day,'1','1'\nfrom sched\nWhere Gkey = 1",
         {"Week", "Day", "Expr1002", "Expr1003"}, {{"1", "03.11.2008", "2", "0"}, {"2", "10.11.2008", "1", "1"}}},
        {"a sub-select compared with a field",
         "Select TNAME as Team from db1 Where db1.Conference = (\n Select Distinct(Conference)\nfrom db1\n"
         "Where db1.tname ='Denver'\n)",
         {"Team"}, {{"Denver"}}},
        {"a correlated sub-select", "Select TNAME from db1 Where Exists (Select GKey from sched Where HTEAMADR = BTADR)",
         {"TNAME"}, {{"Boston"}, {"Denver"}}, false},
        {"a trailing semicolon", "Select TNAME from db1 Where BTADR = 1;", {"TNAME"}, {{"Boston"}}},
        {"a negative bound after a minus sign is no comment",
         "Select Pts--3.5 as a, (Pts-(-3.5))/(10--3.5) as b from ps01 Where PADR = 12", {"a", "b"},
         {{"10.5", "0.7777777778"}}},
    };
    // A reference to the static vector, alive until the program ends.
    return cases;
}

// Runs each QueryCase as a test of its own.
class JetQueryCase : public ::testing::TestWithParam<QueryCase> {};

TEST_P(JetQueryCase, GivesTheRowsAndNames)
{
    const QueryCase& c = GetParam();
    // Each case gets a league of its own, so no case sees another's state.
    JetLeague league;
    JetLeague::Result r;
    // A refused text ends the case with the database message and the Jet text instead of an
    // uncaught exception.
    try {
        r = league.run(c.jet);
    } catch (const DatabaseError& e) {
        FAIL() << e.databaseMessage().toStdString() << "\n" << c.jet;
    }
    EXPECT_EQ(r.names, c.names) << c.jet;
    std::vector<Row> expected = c.rows, actual = r.rows;
    // Cases without a fixed order compare sorted copies of both lists, so any order passes but
    // duplicates still count: UNION ALL's 1, 2, 1, 2, 1, 3 must match all six rows.
    if (!c.ordered) {
        std::sort(expected.begin(), expected.end());
        std::sort(actual.begin(), actual.end());
    }
    // A mismatch prints the SQLite text the Jet text was translated into.
    EXPECT_EQ(actual, expected) << league.translate(c.jet).sql;
}

// Registers every query case under the prefix Rules, one test per case.
INSTANTIATE_TEST_SUITE_P(Rules, JetQueryCase, ::testing::ValuesIn(queryCases()));

// Kinds follow the fields and expressions: Count gives Integer, Avg and division give Real even of
// integer fields (Pts/2), a comparison gives Integer, Str gives Text, and q.x, a union of a text
// and a number, is Unknown.
TEST(JetTranslator, ReportsColumnKinds)
{
    JetLeague league;
    const JetLeague::Result r = league.run(
        "Select GDate, Count(*), Avg(Mins), Pts/2, TNAME, Pts, Sum(Mins), (Pts > 1), STR(Pts), PADR + Season, q.x\n"
        "from sched, ps01, db1, (Select 'a' as x from db1 Where BTADR = 1 Union Select 1 from db1 Where BTADR = 1) as q\n"
        "Where GKey = PGKey And BTADR = PTEAMADR\n"
        "Group by GDate, TNAME, Pts, PADR, Season, q.x");
    // One kind per column, in the order of the select list.
    const std::vector<ColumnKind> expected = {ColumnKind::Date, ColumnKind::Integer, ColumnKind::Real, ColumnKind::Real,
                                              ColumnKind::Text, ColumnKind::Integer, ColumnKind::Real, ColumnKind::Integer,
                                              ColumnKind::Text, ColumnKind::Integer, ColumnKind::Unknown};
    EXPECT_EQ(r.kinds, expected);
    // Date also survives Select *, where GDate is sched's third field, and a UNION of two dates.
    EXPECT_EQ(league.run("Select * from sched").kinds[2], ColumnKind::Date);
    EXPECT_EQ(league.run("Select GDate from sched Union Select GDate from sched").kinds[0], ColumnKind::Date);
}

// The league here is built without the added keys, so the indexes found come with the tables
// themselves. SQLite does not use a column's index for a condition on a function of that column,
// so the plan shows these indexes only while GKey and GDate stay bare in the translation.
TEST(JetTranslator, KeepsConditionsPlainSoThatIndexesServe)
{
    JetLeague league;
    // Collects the detail column, the last of each EXPLAIN QUERY PLAN row, one line per step of
    // the plan.
    auto plan = [&](const std::string& jet) {
        std::string text;
        for (const Row& row : league.rows("EXPLAIN QUERY PLAN " + league.translate(jet).sql)) text += row.back() + "\n";
        return text;
    };
    EXPECT_NE(plan("Select GDate from sched Where GKey = 2").find("INDEX sched_GKey"), std::string::npos);
    EXPECT_NE(plan("Select GKey from sched Where GDate between{d'2009-01-10'} and {d'2009-01-12'}").find("INDEX sched_GDate"),
              std::string::npos);
    const std::string standings = plan(
        "Select TNAME, Count(*) from db1,sched,ts01 i,ts01 j\nWhere Gkey = i.TGkey\nAnd Gkey = j.TGkey\n"
        "And BTADR = i.STEAMADR\nAnd BTADR = j.VTEAMADR\nAnd Conference = 1\nGroup by TNAME");
    // Only the start of the index name is checked, so any index of ts01 that the planner picks
    // serves.
    EXPECT_NE(standings.find("USING INDEX ts01_"), std::string::npos) << standings;
}

TEST(JetTranslator, RunsStatementsThatChangeData)
{
    JetLeague league;
    // Each statement is translated, checked for its kind and stepped to its end by rows();
    // sqlite3_changes then gives the rows that statement changed.
    auto execute = [&](const std::string& jet, JetTranslation::Kind kind) {
        const JetTranslation t = league.translate(jet);
        EXPECT_EQ(t.kind, kind) << jet;
        league.rows(t.sql);
        return sqlite3_changes(league.db());
    };
    // Line breaks may fall between any words, and an apostrophe inside a text is doubled, as in
    // '[NBA] O''Team'.
    EXPECT_EQ(execute("Insert\nInto fan\nValues('[NBA] O''Team',12,'b')", JetTranslation::Kind::Insert), 1);
    EXPECT_EQ(execute("Insert Into fan (TPlayer, TName) Values (21, '[NBA] O''Team')", JetTranslation::Kind::Insert), 1);
    // Insert with a Select copies one fan row per Boston player: players 11 and 12 have PTADR 1,
    // so two rows.
    EXPECT_EQ(execute("Insert Into fan Select '[NBA] Copy', BADR, '' from plb Where PTADR = 1", JetTranslation::Kind::Insert), 2);
    // The row inserted with a field list gets Null in TPOS, the field it left out.
    EXPECT_EQ(league.run("Select TPlayer, TPOS from fan Where TName = '[NBA] O''Team' Order by TPlayer").rows,
              (std::vector<Row>{{"12", "b"}, {"21", "NULL"}}));
    EXPECT_EQ(execute("UPDATE settings\nSet A1 = 'Denver',A2 ='1'\nWhere Name ='fteam'", JetTranslation::Kind::Update), 1);
    EXPECT_EQ(league.run("Select A1, A2 from settings Where Name = 'fteam'").rows, (std::vector<Row>{{"Denver", "1"}}));
    EXPECT_EQ(execute("Update sched\nSet STD = 1\nWhere Gkey = 3", JetTranslation::Kind::Update), 1);
    // Left(Tname, 7) is '[NBA] C' only for the two '[NBA] Copy' rows.
    EXPECT_EQ(execute("Delete\nfrom fan\nWhere Left(Tname,7) = '[NBA] C'", JetTranslation::Kind::Delete), 2);
    // Jet's "Delete *" form is accepted; it removes the fixture's two '[NBA] Mine' rows.
    EXPECT_EQ(execute("Delete * From fan Where TName = '[NBA] Mine'", JetTranslation::Kind::Delete), 2);

    // Jet type names (Text(30), Double, Date, YesNo) become columns whose kinds read back as
    // Integer, Text, Real, Date and Integer, and createdTables names the new table.
    const JetTranslation create =
        league.translate("CREATE TABLE ps09 (PGKey Integer, Player Text(30), Mins Double, Born Date, Flag YesNo)");
    EXPECT_EQ(create.kind, JetTranslation::Kind::CreateTable);
    EXPECT_EQ(create.createdTables, std::vector<std::string>{"ps09"});
    league.rows(create.sql);
    // True is stored as -1, as the last field of the row read below shows.
    execute("Insert into ps09 Values (1, 'X.Y', 12.5, {d'1990-05-06'}, True)", JetTranslation::Kind::Insert);
    const JetLeague::Result r = league.run("Select * from ps09");
    EXPECT_EQ(r.names, (std::vector<std::string>{"PGKey", "Player", "Mins", "Born", "Flag"}));
    EXPECT_EQ(r.kinds, (std::vector<ColumnKind>{ColumnKind::Integer, ColumnKind::Text, ColumnKind::Real, ColumnKind::Date,
                                                ColumnKind::Integer}));
    EXPECT_EQ(r.rows, (std::vector<Row>{{"1", "X.Y", "12.5", "1990-05-06", "-1"}}));
}

// A refused text and a piece of the message it must give.
struct ErrorCase {
    const char* jet;
    const char* reason;  // a part of the reason the error must give
};

std::ostream& operator<<(std::ostream& out, const ErrorCase& c) { return out << c.jet; }

class JetRefusedText : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(JetRefusedText, ThrowsWithTheTextAndTheReason)
{
    // The error must carry the Jet text exactly as given, and its message must contain the reason.
    const ErrorCase& c = GetParam();
    JetLeague league;
    try {
        league.translate(c.jet);
        // Reached only when translate accepted the text; FAIL ends the test there.
        FAIL() << "accepted: " << c.jet;
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.statementText().toStdString(), c.jet);
        EXPECT_NE(e.databaseMessage().toStdString().find(c.reason), std::string::npos) << e.databaseMessage().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Statements, JetRefusedText,
    ::testing::Values(ErrorCase{"Drop Table fan", "statement DROP is not accepted"},
                      ErrorCase{"ATTACH DATABASE 'other.db' AS other", "statement ATTACH is not accepted"},
                      ErrorCase{"PRAGMA writable_schema = 1", "statement PRAGMA is not accepted"},
                      ErrorCase{"Alter Table fan Add Column X Text", "statement ALTER is not accepted"},
                      ErrorCase{"Create Index fan_x On fan (TPOS)", "statement CREATE INDEX is not accepted"},
                      ErrorCase{"Create View v As Select * from fan", "statement CREATE VIEW is not accepted"},
                      ErrorCase{"Vacuum", "statement VACUUM is not accepted"},
                      ErrorCase{"Select * from fan;\nDrop Table fan", "more than one statement"},
                      ErrorCase{"Delete from fan; Delete from plb", "more than one statement"},
                      ErrorCase{"Select TName Into copy From fan", "INTO"},
                      ErrorCase{"", "empty statement"}));

INSTANTIATE_TEST_SUITE_P(
    Mistakes, JetRefusedText,
    ::testing::Values(ErrorCase{"Select TNAME\nFrom db1\nWhere", "line 3"},
                      ErrorCase{"Select TNAME Team from db1", "missing operator"},
                      ErrorCase{"Select 'Boston from db1", "unterminated text"},
                      ErrorCase{"Select BTADR from nosuch", "unknown table nosuch"},
                      ErrorCase{"Select nosuch from db1", "unknown field nosuch"},
                      ErrorCase{"Select x.TNAME from db1", "unknown table or alias x"},
                      ErrorCase{"Select * from sqlite_master", "unknown table sqlite_master"},
                      ErrorCase{"Insert into sqlite_master Values ('table', 'x', 'x', 0, '')", "unknown table sqlite_master"},
                      ErrorCase{"Create Table sqlite_x (a Text)", "may not begin with sqlite_"},
                      ErrorCase{"Select * from main.fan", "other databases"},
                      ErrorCase{"Select TNAME from db1 a, db1 b", "ambiguous field TNAME"},
                      ErrorCase{"Select Foo(BTADR) from db1", "unknown function Foo"},
                      ErrorCase{"Select load_extension('x') from db1", "unknown function load_extension"},
                      ErrorCase{"Select GKey from sched Where GDate = {d'2009-02-30'}", "invalid date literal"},
                      ErrorCase{"Select GKey from sched Where GDate = {ts'2009-02-03 10:00:00'}", "unsupported escape"},
                      ErrorCase{"Select 1 from sched Union Select 1, 2 from sched", "different numbers of fields"},
                      ErrorCase{"Select GKey from sched Union Select GKey from sched Order by STD", "ORDER BY of a UNION"},
                      ErrorCase{"Insert into fan Values (1)", "1 values for 3 fields"},
                      ErrorCase{"Update fan Set Nosuch = 1", "unknown field Nosuch"},
                      ErrorCase{"Create Table fan (x Text)", "already exists"},
                      ErrorCase{"Create Table t9 (x Blob)", "unknown data type"},
                      ErrorCase{"Select Left(TNAME) from db1", "wrong number of arguments"}));

// Four texts nest far deeper than any real text: 100000 parentheses, a chain of 100000 additions,
// 100000 minus signs, and 5000 sub-selects never closed, so the depth must be caught before the
// parser reaches the end. Each must be refused with "nested too deeply" rather than crash the
// test.
TEST(JetTranslator, RefusesTextsNestedTooDeeplyWithoutCrashing)
{
    JetLeague league;
    const std::string parens = "Select " + std::string(100000, '(') + "1" + std::string(100000, ')') + " from db1";
    std::string chain = "Select 1";
    for (int i = 0; i < 100000; ++i) chain += "+1";
    chain += " from db1";
    std::string minus = "Select " + std::string(100000, '-') + "1 from db1";
    std::string nested = "Select 1 from db1 Where BTADR In (";
    for (int i = 0; i < 5000; ++i) nested += "Select BTADR from db1 Where BTADR In (";
    for (const std::string& text : {parens, chain, minus, nested}) {
        try {
            league.translate(text);
            // ADD_FAILURE rather than FAIL, so the remaining texts are still tried.
            ADD_FAILURE() << "accepted a text of " << text.size() << " characters";
        } catch (const DatabaseError& e) {
            // Only the first 200 characters of the message are printed, as it may quote the long
            // text.
            EXPECT_NE(e.databaseMessage().toStdString().find("nested too deeply"), std::string::npos)
                << e.databaseMessage().toStdString().substr(0, 200);
        }
    }
}

TEST(JetTranslator, RunsTheFantasyRatingsLongFlatSum)
{
    // The fantasy rating adds eighteen terms of this shape, each with a double minus before
    // its negative bound. The average of the four player rows is 15.25 points, so every term
    // is (15.25 + 1.5) / (30 + 1.5) and their mean is 53.1746...%.
    JetLeague league;
    // The text is "(0" followed by 18 terms, closed with ")*100/18" below; each "--1.5" must be
    // read as a minus before -1.5, not as the start of a comment.
    std::string terms = "Select (0";
    for (int i = 0; i < 18; ++i) terms += "+(Avg(Pts)--1.5)/(30--1.5)";
    const JetLeague::Result r = league.run(terms + ")*100/18 as PFM from ps01");
    EXPECT_EQ(r.names, std::vector<std::string>{"PFM"});
    // The value is cut to ten significant digits by cellText.
    EXPECT_EQ(r.rows, std::vector<Row>{{"53.17460317"}});
}

// Grouping the aggregates' table first: where it applies, and the same rows in the same order
// as the text as written.
struct GroupingCase {
    const char* title;
    const char* jet;
    // Whether the rewrite must apply in a league that has the keys.
    bool groupedFirst;
    // A piece the rewritten text must contain; the empty default is found in any text.
    const char* shows = "";  // a piece of the rewritten text
};

// The cases expecting the rewrite join ps01 to each other table through that table's key (BADR,
// BTADR, GKey), so each ps01 row meets at most one row of it; the titles of the others name what
// keeps the rewrite out.
const GroupingCase kGroupingCases[] = {
    {"players' averages with their names and teams",
     "Select BPlayer, TNAME, Count(*), Avg(Pts), Sum(FGA), Avg(FGA+0.001), BH, PADR from plb, db1, ps01\n"
     "Where BADR = PADR And PTADR = BTADR\nGroup by PADR, BPlayer, TNAME, BH, BTADR",
     true, "GROUP BY \"ps01\".\"PADR\") AS \"ps01\""},
    {"a team's roster: only its players' rows are grouped",
     "Select BPlayer, Avg(Pts), P1 from plb, plpos, db1, ps01\nWhere BADR = PADR And BPS = PPS And BTADR = PTADR\n"
     "And TNAME = 'Boston'\nGroup by PADR, BPlayer, P1",
     true, "\"ps01\".\"PADR\" IN (SELECT \"plb\".\"BADR\" FROM"},
    {"the games a team's players played for it: two fields of the rows",
     "Select BPlayer, Count(*), Max(Pts) from plb, db1, ps01\nWhere BADR = PADR And BTADR = PTEAMADR And TNAME = 'Denver'\n"
     "Group by PADR, BPlayer, BTADR",
     true, "\"ps01\".\"PTEAMADR\" IN (SELECT \"db1\".\"BTADR\" FROM \"db1\" WHERE"},
    {"own conditions before the grouping, HAVING and ORDER BY after it",
     "Select BPlayer, Avg(Pts) as a, Count(*) from plb, ps01\nWhere BADR = PADR And Mins > 25 And (Mins > 30 Or Pts > 10)\n"
     "Group by PADR, BPlayer\nHaving Count(*) > 1 Or Min(Pts) > 20\nOrder by 3 Desc",
     true, "FROM \"ps01\" WHERE (\"ps01\".\"Mins\" > 25) AND"},
    {"ties of the ORDER BY keep the order of the groups",
     "Select BPlayer, Count(*), Sum(FGA) from plb, ps01 Where BADR = PADR Group by PADR, BPlayer Order by Count(*)",
     true},
    {"Count(*) alone reads no table of its own",
     "Select BPlayer, Count(*) from plb, ps01 Where BADR = PADR Group by PADR, BPlayer Order by Count(*)", false},
    {"an aggregate reading two tables", "Select BPlayer, Avg(Pts + BH) from plb, ps01 Where BADR = PADR Group by PADR, BPlayer",
     false},
    {"groups by a field that is no key of its table: several players a group",
     "Select TNAME, Count(*), Avg(Pts) from db1, ps01 Where BTADR = PTEAMADR Group by TNAME", false},
    {"a join on a field that is no key: a team's row meets its several home games",
     "Select GDate, Sum(Pts) from sched, ps01 Where HTEAMADR = PTEAMADR Group by GDate, PTEAMADR", false},
    {"a join on the schedule's key: a row meets one game",
     "Select GDate, Sum(Pts) from sched, ps01 Where GKey = PGKey Group by GDate, PGKey", true},
    {"the schedule only sorts the rows out, joined by its key",
     "Select BPlayer, Count(*), Avg(Pts), Sum(FGA) from sched, plb, plpos, db1, ps01\n"
     "Where GKey = PGKey And PADR = BADR And PTADR = BTADR And BPS = PPS And sched.Season = 1\n"
     "And GDate Between {d'2009-01-01'} And {d'2009-01-11'}\nGroup by PADR, BPlayer",
     true, "\"ps01\".\"PGKey\" IN (SELECT \"sched\".\"GKey\" FROM \"sched\" WHERE"},
    {"the schedule sorts the rows out beside a team's roster: both lists unknown in length, the tables stay joined",
     "Select BPlayer, Count(*), Avg(Pts) from sched, plb, db1, ps01\n"
     "Where GKey = PGKey And PADR = BADR And PTADR = BTADR And TNAME = 'Boston' And GDate < {d'2009-01-11'}\n"
     "Group by PADR, BPlayer",
     false},
    {"the schedule sorts the rows out by a field of the game compared with the rows'",
     "Select BPlayer, Count(*), Avg(Pts) from sched, plb, ps01\nWhere GKey = PGKey And PADR = BADR And PTeam = HTeam\n"
     "Group by PADR, BPlayer",
     false},
    {"the schedule sorts the rows out by a term that could fail on games the rows never meet",
     "Select BPlayer, Count(*), Avg(Pts) from sched, plb, ps01\nWhere GKey = PGKey And PADR = BADR And Len(GDate) = 10\n"
     "Group by PADR, BPlayer",
     false},
    {"a condition tying a field of the rows to another table",
     "Select BPlayer, Avg(Pts) from plb, ps01 Where BADR = PADR And PGKey < BH Group by PADR, BPlayer", false},
    {"an outer join", "Select BPlayer, Count(*) from plb Left Join ps01 On BADR = PADR Group by BADR, BPlayer", false},
    {"a sub-select", "Select BPlayer, Count(*) from plb, ps01 Where BADR = PADR And PGKey In (Select GKey from sched)"
     " Group by PADR, BPlayer", false},
};

// Translates each text with and without the rewrites: the rewrite shows (its marker in the
// text) exactly where expected, and the rows are the same, in the same order.
void expectRewrittenWhereExpected(const GroupingCase* cases, size_t count, const std::string& marker, bool needsKeys)
{
    // Every case runs in a league with the added keys and in one without them.
    for (bool keys : {true, false}) {
        JetLeague league(keys);
        for (size_t i = 0; i < count; ++i) {
            const GroupingCase& c = cases[i];
            SCOPED_TRACE(std::string(c.title) + (keys ? "" : " (without keys)"));
            const std::string sql = league.translate(c.jet).sql;
            // With needsKeys the keys are what allows the rewrite, so the league without them
            // expects none: a groupedFirst case expects it with keys and not without. Without
            // needsKeys, groupedFirst alone decides.
            const bool expected = c.groupedFirst && (keys || !needsKeys);
            // The marker appears only in rewritten text: zorvex_a1 from the grouped sub-select, "
            // IN (SELECT" from a narrowed table, which none of these Jet texts writes itself.
            EXPECT_EQ(sql.find(marker) != std::string::npos, expected) << sql;
            if (expected) EXPECT_NE(sql.find(c.shows), std::string::npos) << sql;
            const std::vector<Row> asWritten = league.rows(league.translateAsWritten(c.jet).sql);
            // The text as written must give rows, or equal results would prove nothing; the
            // comparison is ordered, so a rewrite must keep the row order as well.
            EXPECT_FALSE(asWritten.empty());
            EXPECT_EQ(league.rows(sql), asWritten) << sql;
        }
    }
}

TEST(JetTranslator, GroupsTheAggregatesTableFirstWhereTheKeysAllowAndGivesTheSameRows)
{
    // zorvex_a1 is the alias the grouped sub-select gives its first aggregate.
    expectRewrittenWhereExpected(kGroupingCases, std::size(kGroupingCases), "zorvex_a1", true);
}

// An OR of conditions on tables joined to one same table narrows that table's rows first.
const GroupingCase kImpliedCases[] = {
    {"a team's games, home or away",
     "Select GKey, a.TNAME, b.TNAME from sched, db1 a, db1 b, ts01 i Where (a.TNAME = 'Denver' Or b.TNAME = 'Denver')\n"
     "And a.BTADR = HTEAMADR And b.BTADR = ATEAMADR And GKey = i.TGKEY And i.STEAMADR = a.BTADR Order by GKey",
     true,
     "(\"sched\".\"HTEAMADR\" IN (SELECT \"a\".\"BTADR\" FROM \"db1\" AS \"a\" WHERE (\"a\".\"TNAME\" = 'Denver'))"
     " OR \"sched\".\"ATEAMADR\" IN (SELECT \"b\".\"BTADR\" FROM \"db1\" AS \"b\" WHERE (\"b\".\"TNAME\" = 'Denver')))"},
    {"the games of two teams against each other",
     "Select GKey from sched, db1 a, db1 b Where (a.TNAME = 'Denver' Or a.TNAME = 'Boston')\n"
     "And (b.TNAME = 'Boston' Or b.TNAME = 'Denver') And a.BTADR = HTEAMADR And b.BTADR = ATEAMADR Order by GKey",
     false},
    {"a condition reading two tables",
     "Select GKey from sched, db1 a, db1 b Where (a.TNAME = b.TNAME Or b.TNAME = 'Denver')\n"
     "And a.BTADR = HTEAMADR And b.BTADR = ATEAMADR Order by GKey",
     false},
    {"tables joined to different tables",
     "Select GKey, BADR from sched, db1 a, ts01 i, plb Where (a.TNAME = 'Boston' Or BPS = 'SF')\n"
     "And a.BTADR = HTEAMADR And GKey = i.TGKEY And PTADR = i.STEAMADR Order by GKey, BADR",
     false},
    {"tables of different kinds joined to the same table",
     "Select GKey, BADR from sched, db1 a, plb Where (a.TNAME = 'Boston' Or BPS = 'SF')\n"
     "And a.BTADR = HTEAMADR And PTADR = ATEAMADR Order by GKey, BADR",
     true, "\"sched\".\"ATEAMADR\" IN (SELECT \"plb\".\"PTADR\" FROM \"plb\" WHERE (\"plb\".\"BPS\" = 'SF'))"},
    {"a condition that can fail, never reached past the one before it: a name divided by a name",
     "Select GKey from sched, db1 a, db1 b Where (a.TNAME <> 'Nowhere' Or b.TNAME = 'Denver' Or b.TNAME \\ 'Boston')\n"
     "And a.BTADR = HTEAMADR And b.BTADR = ATEAMADR Order by GKey",
     false},
};

TEST(JetTranslator, NarrowsATableByAnOrOfConditionsOnTheTablesJoinedToIt)
{
    // Without needsKeys the narrowing is expected in both leagues alike.
    expectRewrittenWhereExpected(kImpliedCases, std::size(kImpliedCases), " IN (SELECT", false);
}

// Each rewrite pass alone and all of them: a pass changes the text exactly where it can prove
// its rewrite, and every way gives the rows of the text as written, in its order.
struct PassCase {
    const char* title;
    const char* jet;
    JetPassSet rewriting;  // the passes that change the text
};

// Names each pass case by its title in the test output.
std::ostream& operator<<(std::ostream& out, const PassCase& c) { return out << c.title; }

// Team codes kept as text under a unique key. SQLite turns a text into a number to compare it
// with a number, so both '01' and '1' are equal to team 1: the key tells two codes apart that
// one team number meets.
const char* const kTextCodes = "CREATE TABLE codes (CODE TEXT, LABEL TEXT); CREATE UNIQUE INDEX codes_CODE ON codes (CODE);"
                               "INSERT INTO codes VALUES ('01', 'one-oh'), ('1', 'one'), ('2', 'two')";

// An empty set means every way must leave the text as written. The [a.b] cases check that a
// bracketed alias with a dot is read as one name; the codes cases check that a text key compared
// with a number proves nothing.
const PassCase kPassCases[] = {
    {"aggregates of one table, names that its key determines",
     "Select BPlayer, Avg(Pts) from plb, ps01 Where BADR = PADR Group by PADR, BPlayer",
     {JetPass::AggregateFirst, JetPass::GroupTermsByKey}},
    {"the schedule only sorts the rows out",
     "Select PADR, Count(*), Sum(Pts) from sched, ps01 Where GKey = PGKey And GDate < {d'2009-01-11'} Group by PADR",
     {JetPass::AggregateFirst}},
    {"a count of the joined rows, names that a key determines",
     "Select BPlayer, Count(*) from plb, ps01 Where BADR = PADR Group by PADR, BPlayer", {JetPass::GroupTermsByKey}},
    {"a table that a part of a UNION never reads",
     "Select TNAME from db1, sched Union Select BPlayer from plb", {JetPass::UnreadUnionTable}},
    {"an OR of conditions on the two teams of a game",
     "Select GKey from sched, db1 a, db1 b Where (a.TNAME = 'Denver' Or b.TNAME = 'Denver')\n"
     "And a.BTADR = HTEAMADR And b.BTADR = ATEAMADR Order by GKey",
     {JetPass::ImpliedOr}},
    {"an alias with a dot is one name: both teams of a game stay apart",
     "Select a.TNAME, [a.b].TNAME, Count(*) from sched, db1 a, db1 [a.b] Where a.BTADR = HTEAMADR And [a.b].BTADR = ATEAMADR\n"
     "Group by a.BTADR, [a.b].TNAME",
     {}},
    {"an alias with a dot is one name: its key determines its own fields",
     "Select [a.b].TNAME, Sum(GKey) from sched, db1 [a.b] Where [a.b].BTADR = HTEAMADR Group by [a.b].BTADR, [a.b].TNAME",
     {JetPass::AggregateFirst, JetPass::GroupTermsByKey}},
    {"a text key compared with a number determines nothing",
     "Select BTADR, LABEL, Count(*) from db1, codes, sched Where BTADR = CODE And HTEAMADR = BTADR Group by BTADR, LABEL", {}},
    {"a text key compared with a number meets several rows",
     "Select BTADR, Count(*), Sum(GKey) from db1, codes, sched Where BTADR = CODE And HTEAMADR = BTADR Group by BTADR", {}},
    {"a text key compared with a number implies no values",
     "Select GKey, a.LABEL from sched, codes a, db1 b Where (a.LABEL = 'one' Or b.TNAME = 'Denver')\n"
     "And a.CODE = HTEAMADR And b.BTADR = HTEAMADR Order by GKey, a.LABEL",
     {}},
};

class JetPassCase : public ::testing::TestWithParam<PassCase> {};

TEST_P(JetPassCase, RewritesWhereItCanProveItAndGivesTheRowsAsWritten)
{
    const PassCase& c = GetParam();
    // The league with its keys, plus the text-keyed codes table the last three cases read.
    JetLeague league(true);
    league.exec(kTextCodes);
    const std::string asWritten = league.translateAsWritten(c.jet).sql;
    const std::vector<Row> rows = league.rows(asWritten);
    // The text as written must give rows, or equal results would prove nothing.
    EXPECT_FALSE(rows.empty());
    struct Way {
        std::string name;
        JetPassSet passes;
        bool rewrites;
    };
    // First all passes together, which must rewrite when any pass in the case does, then each pass
    // alone.
    std::vector<Way> ways = {{"all passes", JetPassSet::all(), !c.rewriting.empty()}};
    // A pass alone must rewrite exactly when the case lists it; its name labels the trace.
    for (JetPass pass : JetPassSet::every()) ways.push_back({JetPassSet::name(pass), {pass}, c.rewriting.has(pass)});
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const std::string sql = league.translateWith(way.passes, c.jet).sql;
        // A rewrite shows as any difference from the text as written.
        EXPECT_EQ(sql != asWritten, way.rewrites) << sql;
        // Ordered comparison: every way must give the as-written rows in the same order.
        EXPECT_EQ(league.rows(sql), rows) << sql;
    }
}

INSTANTIATE_TEST_SUITE_P(Passes, JetPassCase, ::testing::ValuesIn(kPassCases));

// Emits the parsed statement, runs every pass over its query and emits it again: the same text
// proves the passes left the tree they read unchanged. With the new tree swapped in, the emitted
// text must equal what the default translator gives.
TEST(JetTranslator, PassesMakeANewTreeAndLeaveTheOneTheyRead)
{
    JetLeague league(true);
    league.exec(kTextCodes);
    for (const PassCase& c : kPassCases) {
        SCOPED_TRACE(c.title);
        const std::string text = c.jet;
        // Parsed once; the statement holds its query in a shared pointer that is replaced below.
        JetStatement statement = JetParser(text).parseStatement();
        const std::string asWritten = JetEmitter(league.catalog(), text).translate(statement).sql;
        std::shared_ptr<JetQuery> rewritten = JetPasses(league.catalog(), text).run(*statement.query, JetPassSet::all());
        // Emitted again after the passes ran over the query, the text must be what it was before
        // them.
        EXPECT_EQ(JetEmitter(league.catalog(), text).translate(statement).sql, asWritten);
        statement.query = std::move(rewritten);
        // With the rewritten query in place, the emitter must give the default translator's text.
        EXPECT_EQ(JetEmitter(league.catalog(), text).translate(statement).sql, league.translate(text).sql);
    }
}

} // namespace
} // namespace zorvex
