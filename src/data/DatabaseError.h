#pragma once

#include <QString>
#include <stdexcept>

namespace zorvex {

// A failed database step: the statement as the program wrote it and what the database said.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const QString& statementText, const QString& databaseMessage, int code = 0)
        : std::runtime_error((databaseMessage + QStringLiteral("\n") + statementText).toStdString()),
          statementText_(statementText), databaseMessage_(databaseMessage), code_(code) {}

    const QString& statementText() const { return statementText_; }
    const QString& databaseMessage() const { return databaseMessage_; }
    // First line of the statement, for short error boxes.
    QString firstLine() const { return statementText_.section(QLatin1Char('\n'), 0, 0); }
    // SQLite's (extended) result code where the database failed; 0 for the program's own refusals.
    int code() const { return code_; }

private:
    QString statementText_;
    QString databaseMessage_;
    int code_;
};

} // namespace zorvex
