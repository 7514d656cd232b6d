#pragma once

// Reads a league file with plain SQLite, outside the program's query dialect, so that tests
// can check the program's numbers against a second reading of the same rows.

#include <QString>
#include <QVariant>
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <vector>

namespace zorvex::testviews {

// The rows of a plain SQLite text (integers, reals, texts; NULL as an invalid QVariant); a
// text that fails is reported and gives no rows.
inline std::vector<std::vector<QVariant>> plainRows(const QString& file, const QString& sql)
{
    std::vector<std::vector<QVariant>> rows;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db) << "\n" << sql.toStdString();
    } else {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<QVariant> row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                switch (sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER: row.emplace_back(qlonglong(sqlite3_column_int64(statement, c))); break;
                case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(statement, c)); break;
                case SQLITE_NULL: row.emplace_back(); break;
                default:
                    row.emplace_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c))));
                }
            }
            rows.push_back(std::move(row));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

} // namespace zorvex::testviews
