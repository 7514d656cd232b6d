#pragma once

// GoogleTest base for tests that run view query texts on the hand-made league.

#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/ResultSet.h"
#include "support/HandFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace zorvex::testviews {

class HandFixtureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        league_ = std::make_unique<HandFixture>();
        read_ = std::make_unique<Connection>(league_->file(), Connection::Mode::ReadOnly);
    }
    static void TearDownTestSuite()
    {
        read_.reset();
        league_.reset();
    }

    static Connection& read() { return *read_; }
    static const HandFixture& league() { return *league_; }
    static const SeasonContext& current()
    {
        static const SeasonContext season = HandFixture::season(2);
        return season;
    }
    static const SeasonContext& first()
    {
        static const SeasonContext season = HandFixture::season(1);
        return season;
    }

    // Runs a text on the read connection; a failure is reported with the database's message
    // and the whole text, and gives nullopt.
    static std::optional<ResultSet> run(const QStringList& lines)
    {
        try {
            return read().query(lines);
        } catch (const DatabaseError& e) {
            ADD_FAILURE() << "query failed: " << e.databaseMessage().toStdString() << "\n"
                          << lines.join(QLatin1Char('\n')).toStdString();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "query failed: " << e.what() << "\n" << lines.join(QLatin1Char('\n')).toStdString();
        }
        return std::nullopt;
    }

    // The first row whose field holds the text (compared as text); -1 when none.
    static int rowOf(const ResultSet& rs, const QString& field, const QString& text)
    {
        for (int r = 0; r < rs.rowCount(); ++r)
            if (rs.value(r, field).toString() == text) return r;
        return -1;
    }
    static int rowOf(const ResultSet& rs, int field, const QString& text)
    {
        for (int r = 0; r < rs.rowCount(); ++r)
            if (rs.value(r, field).toString() == text) return r;
        return -1;
    }
    static int rowOf(const ResultSet& rs, const QString& field, qint64 number)
    {
        for (int r = 0; r < rs.rowCount(); ++r)
            if (!rs.value(r, field).isNull() && rs.value(r, field).toInt() == number) return r;
        return -1;
    }

    // The integer values of one field, in row order.
    static std::vector<qint64> column(const ResultSet& rs, int field)
    {
        std::vector<qint64> values;
        for (int r = 0; r < rs.rowCount(); ++r) values.push_back(rs.value(r, field).toInt());
        return values;
    }
    static QStringList textColumn(const ResultSet& rs, int field)
    {
        QStringList values;
        for (int r = 0; r < rs.rowCount(); ++r) values << rs.value(r, field).toString();
        return values;
    }

private:
    static inline std::unique_ptr<HandFixture> league_;
    static inline std::unique_ptr<Connection> read_;
};

} // namespace zorvex::testviews

// Runs the text into a ResultSet named `rs`, or ends the test when the text fails.
#define ZV_RUN(rs, lines)                   \
    auto rs##_result = run(lines);          \
    if (!rs##_result) return;               \
    const ResultSet& rs = *rs##_result
