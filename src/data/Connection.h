#pragma once

#include "data/JetTranslator.h"
#include "data/ResultSet.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace zorvex {

class OutsideStatementRules;

// One connection to a league file. Every text is a Jet-dialect statement, translated
// (cached by text) and run as a reused prepared statement. An INSERT of one row of plain
// values is one prepared statement for its table and fields, its values bound each time.
class Connection {
public:
    enum class Mode { ReadOnly, ReadWrite };

    // Opens an existing league file; throws DatabaseError naming the path when it cannot (a
    // file that another program holds locked is said so). A read-only connection to a file in
    // a folder that cannot be written opens the file as unchanging.
    Connection(const QString& file, Mode mode);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs a SELECT and fetches its rows.
    ResultSet query(const QString& jetText);
    // Lines are joined as one statement, as a view adds its text line by line.
    ResultSet query(const QStringList& lines) { return query(lines.join(QLatin1Char('\n'))); }
    // Runs any other accepted statement; returns the number of rows changed.
    int execute(const QString& jetText);
    int execute(const QStringList& lines) { return execute(lines.join(QLatin1Char('\n'))); }
    // Runs a SELECT and counts its rows without keeping them.
    qint64 countRows(const QString& jetText);
    qint64 countRows(const QStringList& lines) { return countRows(lines.join(QLatin1Char('\n'))); }

    // What kind of statement the text is (translating it; throws DatabaseError on bad text).
    JetTranslation::Kind kindOf(const QString& jetText) { return translation(jetText).kind; }
    // The SQLite statement the text becomes here (cached; throws DatabaseError on bad text).
    const JetTranslation& translation(const QString& jetText);

    // Statements that come from outside (refresh pages) are prepared under these rules while
    // they are set (null: the program's own statements). A refusal names its reason. The
    // prepared INSERTs of plain values are kept for the next page under rules with the same
    // season tables; SQLite prepares them again, under the rules, when the tables change.
    void setOutsideRules(OutsideStatementRules* rules);

    // Why this connection does not change data, for its errors (a read-only league folder).
    void setChangesRefused(const QString& why) { changesRefused_ = why; }

    void beginTransaction();
    void commit();
    void rollback();
    // Whether each commit waits until the disk holds it (the default). Without, a commit is
    // still whole, and a crash of the program loses nothing, but the last commits before the
    // machine stops may be taken back. Turning it on again writes those commits through.
    void setDurableCommits(bool durable);
    // Whether a statement waits (a few seconds) while another program holds the file locked
    // (the default), or fails at once.
    void setWaitForOtherPrograms(bool wait);

    // Brings the planner's statistics up to date (ANALYZE) for the whole file, or for the
    // tables named: after a run that added a season table.
    void updateStatistics(const QStringList& tables = {});
    // The tables that CREATE TABLE statements of this connection made since the last call (a
    // rolled-back one among them no longer exists).
    QStringList takeCreatedTables();

    // The translator's rewrites that texts go through (to compare texts with and without them):
    // all of them by default; false runs every text as written, true runs all.
    void setRewrites(JetPassSet passes);

    // Forgets cached translations and statements (after the tables change).
    void clearCaches();
    // Forgets the translations and statements kept for single texts but keeps the prepared
    // INSERTs whose values are bound, which serve every text of their table and fields
    // (between refresh pages, whose texts are their own).
    void clearTextCaches();

    sqlite3* handle() const { return db_; }
    const QString& file() const { return file_; }
    Mode mode() const { return mode_; }

private:
    QStringList createdTables_;
    sqlite3_stmt* statement(const QString& jetText, const JetTranslation& translation);
    // Steps a prepared statement once; throws DatabaseError with the text on failure.
    int step(sqlite3_stmt* stmt, const QString& jetText);
    void done(sqlite3_stmt* stmt);
    void bind(sqlite3_stmt* stmt, const std::vector<Value>& values, const QString& jetText);
    bool isKeptOutside(sqlite3_stmt* stmt) const;
    void dropOutsideStatements();
    // The one authorizer of the connection: the rules of the outside statement being prepared
    // or run decide, anything else is allowed. It stays installed, since installing one makes
    // SQLite prepare every kept statement again.
    static int authorize(void* connection, int action, const char* first, const char* second, const char*,
                         const char*);
    // What the database said of the last failure, with the outside rules' reason when they refused.
    QString failureMessage() const;
    void exec(const char* sql);
    void indexSeasonTables(const std::vector<std::string>& tables);

    QString file_;
    Mode mode_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<SqliteCatalog> catalog_;
    std::unique_ptr<JetTranslator> translator_;
    std::unordered_map<QString, JetTranslation> translations_;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    JetTranslation single_;  // the translation of a text whose values are bound: kept by its statement, not its text
    OutsideStatementRules* rules_ = nullptr;
    OutsideStatementRules* checking_ = nullptr;  // the rules of the outside statement being prepared or run
    bool authorizerSet_ = false;
    // Prepared outside INSERTs of bound values, checked under rules with these season tables.
    std::unordered_map<std::string, sqlite3_stmt*> outsideStatements_;
    QStringList outsideStatementsTables_;
    QString changesRefused_;
    JetPassSet passes_ = JetPassSet::all();
};

} // namespace zorvex
