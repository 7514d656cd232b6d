#pragma once

#include <QString>
#include <QStringList>

namespace zorvex {

// Reads "--name value" options and plain arguments of a sub-command.
class ArgumentReader {
public:
    explicit ArgumentReader(QStringList args) : args_(std::move(args)) {}

    // Removes "--name value" and returns the value, or the fallback when absent.
    // Sets error() when the option is present without a value.
    QString take(const QString& name, const QString& fallback = QString());
    // What is left once the options have been taken.
    const QStringList& rest() const { return args_; }
    const QString& error() const { return error_; }

    // Why a --league value cannot name a league (it becomes part of a folder name: a plain
    // word of letters and digits); empty when it can.
    static QString leagueProblem(const QString& league);
    // Why the league cannot be found under the data folder given (the folder is a file or
    // missing, or holds no folder for the league); empty when it can.
    static QString leagueFolderProblem(const QString& dataRoot, const QString& league);

private:
    QStringList args_;
    QString error_;
};

} // namespace zorvex
