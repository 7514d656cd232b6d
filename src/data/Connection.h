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

// One connection to a league file. Every text is a Jet-dialect statement, translated
// (cached by text) and run as a reused prepared statement.
class Connection {
public:
    enum class Mode { ReadOnly, ReadWrite };

    // Opens an existing league file; throws DatabaseError naming the path when it cannot.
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

    // What kind of statement the text is (translating it; throws DatabaseError on bad text).
    JetTranslation::Kind kindOf(const QString& jetText) { return translation(jetText).kind; }

    // Statements that come from outside (refresh pages) run with this on: only reads and
    // writes of the league's own tables are allowed (no ATTACH, PRAGMA, DROP, extensions).
    void setOutsideStatements(bool on);

    void beginTransaction();
    void commit();
    void rollback();

    // Forgets cached translations and statements (after the tables change).
    void clearCaches();

    sqlite3* handle() const { return db_; }
    const QString& file() const { return file_; }
    Mode mode() const { return mode_; }

private:
    const JetTranslation& translation(const QString& jetText);
    sqlite3_stmt* statement(const QString& jetText, const JetTranslation& translation);
    void exec(const char* sql);
    void indexSeasonTables(const std::vector<std::string>& tables);

    QString file_;
    Mode mode_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<SqliteCatalog> catalog_;
    std::unique_ptr<JetTranslator> translator_;
    std::unordered_map<QString, JetTranslation> translations_;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    bool outside_ = false;
};

} // namespace zorvex
