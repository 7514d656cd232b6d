#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace zorvex {

// One prepared statement of the program's own text; every value is bound, never written into
// the text. Null, whole numbers, reals and texts bind as themselves.
class FeedStatement {
public:
    FeedStatement(sqlite3* db, const QString& sql);
    ~FeedStatement();
    FeedStatement(const FeedStatement&) = delete;
    FeedStatement& operator=(const FeedStatement&) = delete;

    // Runs the statement with the values; returns the number of rows changed.
    int run(const QVariantList& values);
    // Runs a query with the values and returns the first column of its first row (invalid
    // when there is no row).
    QVariant value(const QVariantList& values);
    // Every row of a query, each as its values.
    QList<QVariantList> rows(const QVariantList& values);

private:
    void bind(const QVariantList& values);
    QVariant column(int at) const;
    [[noreturn]] void fail() const;

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    QString sql_;
};

} // namespace zorvex
