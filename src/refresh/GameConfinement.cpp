/*
 * Keeps a refresh page's writes on one SQLite connection to its own game, using temporary triggers
 * and two SQL functions registered with this object as their user data. The constructor checks the
 * target tables and registers the functions. It then creates triggers whose WHEN clauses call
 * zorvex_refresh_game(), which returns game_; game_ is null outside beginPage/endPage, so the
 * triggers fire only while a page runs. zorvex_made_by_page and strayRows read the page's rules to
 * judge tables the page created. removeAll drops the triggers and unregisters the functions, both
 * in the destructor and when the constructor fails.
 */
#include "refresh/GameConfinement.h"

#include "data/DatabaseError.h"
#include "data/OutsideStatementRules.h"
#include "data/SqlText.h"

#include <sqlite3.h>

namespace zorvex {

namespace {

// Names the triggers and functions carry, so that nothing of the league's own is touched.
constexpr const char* kGameFunction = "zorvex_refresh_game";
constexpr const char* kMadeFunction = "zorvex_made_by_page";

// Wraps an SQL identifier in double quotes so that table and trigger names are read as names, not
// keywords.
QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

// The text's (SQLite) value as it is compared with the game key: kept with its type.
void resultOf(sqlite3_context* context, const Value& value)
{
    // The type is kept so that the triggers' IS NOT compares like with like: an integer key 1234
    // is passed as an integer, not as the text '1234'.
    if (value.isNull()) {
        sqlite3_result_null(context);
    } else if (value.isInteger()) {
        sqlite3_result_int64(context, value.toInt());
    } else if (value.isReal()) {
        sqlite3_result_double(context, value.toDouble());
    } else {
        const QByteArray text = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since `text` is destroyed when this
        // function returns.
        sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
}

bool tableExists(sqlite3* db, const QString& table)
{
    sqlite3_stmt* stmt = nullptr;
    bool exists = false;
    // NOCASE because SQLite table names are case-insensitive, so "PS23" finds a table made as
    // ps23.
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE", -1,
                           &stmt, nullptr)
        == SQLITE_OK) {
        const QByteArray name = table.toUtf8();
        sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        exists = sqlite3_step(stmt) == SQLITE_ROW;
    }
    // Finalizing a null statement does nothing, so this also runs when prepare failed.
    sqlite3_finalize(stmt);
    return exists;
}

} // namespace

QString GameConfinement::gameColumn(const QString& seasonTable)
{
    if (!OutsideStatementRules::isSeasonTableName(seasonTable)) return {};
    // Chosen by the first letter of an accepted season-table name: "ps23" gives PGKey, "ts23"
    // TGKEY, anything else (the ls tables) LGkey.
    switch (seasonTable.front().toLower().unicode()) {
    case u'p': return QStringLiteral("PGKey");
    case u't': return QStringLiteral("TGKEY");
    default: return QStringLiteral("LGkey");
    }
}

QString GameConfinement::targetProblem(sqlite3* db, const RefreshTarget& target)
{
    const struct {
        const QString& table;
        const char* kind;
        const char* prefix;
    } tables[] = {{target.playerTable, "player box-score", "ps"},
                  {target.teamTable, "team box-score", "ts"},
                  {target.lineTable, "betting-line", "ls"}};
    for (const auto& t : tables) {
        constexpr qsizetype kShown = 40;
        // Long names are cut to 40 characters plus an ellipsis for the message.
        const QString shown = t.table.size() <= kShown ? t.table : t.table.left(kShown) + QStringLiteral("…");
        // Each table must pass three checks: a season-table name, the prefix of its slot (the
        // player table must start with "ps"), and existence in main. The first table that fails is
        // reported.
        if (!OutsideStatementRules::isSeasonTableName(t.table)
            || !t.table.startsWith(QLatin1String(t.prefix), Qt::CaseInsensitive) || !tableExists(db, t.table))
            return QStringLiteral("The newest season of the season list (db2) names \"%1\" as its %2 table, which is not "
                                  "a %3NN season table of this league: the refresh loads nothing into it.")
                .arg(shown, QLatin1String(t.kind), QLatin1String(t.prefix));
    }
    return {};
}

GameConfinement::GameConfinement(sqlite3* db, const RefreshTarget& target) : db_(db)
{
    const QString problem = targetProblem(db_, target);
    // Thrown before anything is registered, so there is nothing to clean up yet.
    if (!problem.isEmpty()) throw DatabaseError(QString(), problem);
    // `this` becomes the user data that the static callbacks cast back, so this object must
    // outlive any statement that fires the triggers.
    sqlite3_create_function_v2(db_, kGameFunction, 0, SQLITE_UTF8, this, &GameConfinement::gameFunction, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db_, kMadeFunction, 2, SQLITE_UTF8, this, &GameConfinement::madeByPageFunction, nullptr,
                               nullptr, nullptr);
    const QString game = QString::fromLatin1(kGameFunction) + QStringLiteral("()");
    // This prefix makes every WHEN false outside a page, because the function returns NULL then
    // and the rest of the condition is never reached.
    const QString during = game + QStringLiteral(" IS NOT NULL AND ");
    auto trigger = [&](const QString& table, const QString& when, const QString& condition, const QString& why) {
        // Named from the table and the second word of `when`: ("ps23", "BEFORE INSERT") gives
        // zorvex_confine_ps23_insert. A name is recorded only after its CREATE succeeded, so
        // removeAll drops only triggers that exist.
        const QString name = QStringLiteral("zorvex_confine_%1_%2").arg(table.toLower(), when.section(QLatin1Char(' '), 1).toLower());
        exec(QStringLiteral("CREATE TEMP TRIGGER %1 %2 ON %3 WHEN %4%5 BEGIN SELECT RAISE(ABORT, %6); END")
                 .arg(quoted(name), when, quoted(table), during, condition, SqlText::quote(why)));
        triggers_ << name;
    };
    try {
        for (const QString& table : {target.playerTable, target.teamTable, target.lineTable}) {
            const QString key = quoted(gameColumn(table));
            const QString why = QStringLiteral("writes a row of %1 for another game (%2 is not the page's game)")
                                    .arg(table, gameColumn(table));
            // IS NOT treats NULL as a value, so a row with a NULL game key also counts as another
            // game and is refused.
            trigger(table, QStringLiteral("BEFORE INSERT"), QStringLiteral("NEW.%1 IS NOT %2").arg(key, game), why);
            // An update is refused if the old row belongs to another game, or if it moves the row
            // to another game.
            trigger(table, QStringLiteral("BEFORE UPDATE"),
                    QStringLiteral("(OLD.%1 IS NOT %2 OR NEW.%1 IS NOT %2)").arg(key, game), why);
            trigger(table, QStringLiteral("BEFORE DELETE"), QStringLiteral("OLD.%1 IS NOT %2").arg(key, game),
                    QStringLiteral("deletes a row of %1 of another game (%2 is not the page's game)")
                        .arg(table, gameColumn(table)));
        }
        // In sched, only the page's own game may change, and its GKey may not change.
        trigger(QStringLiteral("sched"), QStringLiteral("BEFORE UPDATE"),
                QStringLiteral("(OLD.\"GKey\" IS NOT %1 OR NEW.\"GKey\" IS NOT OLD.\"GKey\")").arg(game),
                QStringLiteral("changes another game in sched, or its own game's key; a page corrects only its own game"));
        const QString made = QString::fromLatin1(kMadeFunction);
        // A db2 insert passes only when SPB, STB and SLB name ps, ts and ls tables, each created
        // by this page.
        trigger(QStringLiteral("db2"), QStringLiteral("BEFORE INSERT"),
                QStringLiteral("NOT (%1(NEW.\"SPB\", 'ps') AND %1(NEW.\"STB\", 'ts') AND %1(NEW.\"SLB\", 'ls'))").arg(made),
                QStringLiteral("adds a season to db2 that does not name three season tables (psNN, tsNN, lsNN) made by "
                               "the same page"));
    } catch (...) {
        // A constructor that throws gets no destructor call, so the triggers made so far and the
        // functions are removed here before rethrowing.
        removeAll();
        throw;
    }
}

GameConfinement::~GameConfinement() { removeAll(); }

void GameConfinement::removeAll()
{
    // Failures are ignored, and IF EXISTS keeps a trigger that is already gone from failing.
    for (const QString& name : std::as_const(triggers_))
        sqlite3_exec(db_, QStringLiteral("DROP TRIGGER IF EXISTS temp.%1").arg(quoted(name)).toUtf8().constData(), nullptr,
                     nullptr, nullptr);
    triggers_.clear();
    // Registering with null callbacks deletes the functions, so no later call can reach this
    // object through its user data.
    sqlite3_create_function_v2(db_, kGameFunction, 0, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db_, kMadeFunction, 2, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void GameConfinement::exec(const QString& sql)
{
    char* error = nullptr;
    // sqlite3_exec allocates the message; it is copied, then freed, before the exception carries
    // it with the connection's extended error code.
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "unknown error");
        sqlite3_free(error);
        throw DatabaseError(sql, message, sqlite3_extended_errcode(db_));
    }
}

void GameConfinement::beginPage(const Value& game, const OutsideStatementRules* rules)
{
    // Until endPage, the triggers compare against this key and the rules pointer is dereferenced,
    // so the rules object must stay alive until then.
    game_ = game;
    rules_ = rules;
}

void GameConfinement::endPage()
{
    game_ = Value();
    rules_ = nullptr;
}

void GameConfinement::gameFunction(sqlite3_context* context, int, sqlite3_value**)
{
    // Evaluated anew by SQLite each time a trigger's WHEN runs, so the triggers always see the
    // page running at that moment.
    resultOf(context, static_cast<GameConfinement*>(sqlite3_user_data(context))->game_);
}

void GameConfinement::madeByPageFunction(sqlite3_context* context, int, sqlite3_value** values)
{
    const auto* self = static_cast<GameConfinement*>(sqlite3_user_data(context));
    // sqlite3_value_text gives null for an SQL NULL, leaving `made` false, so a db2 row with a
    // missing table name is refused.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    const auto* prefix = reinterpret_cast<const char*>(sqlite3_value_text(values[1]));
    bool made = false;
    if (self->rules_ && text && prefix) {
        const QString name = QString::fromUtf8(text);
        // For ("PS24", "ps"), the result is true only when the page's rules list ps24, in any
        // case, among the tables it created.
        made = name.startsWith(QString::fromUtf8(prefix), Qt::CaseInsensitive)
               && self->rules_->createdTables().contains(name, Qt::CaseInsensitive);
    }
    sqlite3_result_int(context, made ? 1 : 0);
}

QString GameConfinement::strayRows() const
{
    // Outside a page there is no game to compare with, so nothing is reported.
    if (!rules_ || game_.isNull()) return {};
    for (const QString& table : rules_->createdTables()) {
        const QString column = gameColumn(table);
        // Uses the same SQL function as the triggers, so the type comparison matches theirs.
        const QByteArray sql = QStringLiteral("SELECT count(*) FROM main.%1 WHERE %2 IS NOT %3()")
                                   .arg(quoted(table), quoted(column), QString::fromLatin1(kGameFunction))
                                   .toUtf8();
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
            // A table the statement made and then took back (or that has no game column).
            const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
            sqlite3_finalize(stmt);
            // A table dropped again within the page is skipped; any other failure to prepare, such
            // as a missing game column, is reported.
            if (!tableExists(db_, table)) continue;
            return QStringLiteral("the season table %1 it made cannot hold a game's rows: %2").arg(table, message);
        }
        // If the step yields no row, the count is taken as zero.
        const qint64 stray = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
        sqlite3_finalize(stmt);
        if (stray > 0)
            return QStringLiteral("writes %1 row(s) of another game into %2, the season table it made (%3 is not the "
                                  "page's game)")
                .arg(stray)
                .arg(table, column);
    }
    return {};
}

} // namespace zorvex
