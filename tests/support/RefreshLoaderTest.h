#pragma once

// GoogleTest base for refresh loader tests: the hand-made league, where game 9 (2008-01-12,
// Utah - O'Brien City) waits with STD 0 and the run's today is 2008-01-13, and a real web
// server on 127.0.0.1 that can also misbehave on request (PageServer::writeHow).

#include "data/LeagueDatabase.h"
#include "support/HandFixture.h"
#include "support/PageServer.h"
#include "support/QtPrinters.h"
#include "refresh/RefreshLoader.h"
#include "refresh/RefreshPageFetcher.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zorvex::testrefresh {

inline const QString kTeamRow = QStringLiteral("9,4,2,25,25,25,25,0,100,38,80,8,20,16,20,10,44,22,12,8,5,20");
inline const QString kPlayerRow = QStringLiteral("9,401,'I.Irons',4,2,4,1,30,5,10,0,0,4,6,4,12,1,2,0,3,3,14");
inline const QString kLineRow = QStringLiteral("9,4,-35,2005");

inline const QString kDone = QStringLiteral("Обновление завершено!");
inline const QString kNoMore = QStringLiteral("Больше данных на сервере нет!");
inline const QString kNothing = QStringLiteral("Обновление не требуется!");

class RefreshLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureCoreApplication();
        ASSERT_TRUE(league.isValid());
        QString why;
        ASSERT_TRUE(server.start(&why)) << why.toStdString();
    }

    RefreshTarget target(const QString& base = QString()) const
    {
        return {"NBA", base.isEmpty() ? server.baseUrl() : base, "ps02", "ts02", "ls02", QDate(2008, 1, 13)};
    }

    struct Run {
        RefreshLoader::Result result;
        QStringList events;
    };

    // Every signal of the loader written down in order, while the returned connections live.
    static void record(RefreshLoader& loader, Run& run)
    {
        QObject::connect(&loader, &RefreshLoader::progress, &loader, [&run](int done, int total) {
            run.events << (done == 0 ? QStringLiteral("progress %1/%2").arg(done).arg(total)
                                     : QStringLiteral("progress %1/%2 %3%")
                                           .arg(done)
                                           .arg(total)
                                           .arg(RefreshLoader::gaugePercent(done, total)));
        });
        QObject::connect(&loader, &RefreshLoader::message, &loader, [&run](const QString& text) { run.events << text; });
        QObject::connect(&loader, &RefreshLoader::failed, &loader,
                         [&run](const QString& text) { run.events << QStringLiteral("failed: ") + text; });
        QObject::connect(&loader, &RefreshLoader::reloadRequested, &loader,
                         [&run] { run.events << QStringLiteral("reload"); });
    }

    // One run on a connection of the caller's.
    Run load(LeagueDatabase& database, RefreshLoader& loader, const QString& base = QString())
    {
        Run run;
        record(loader, run);
        run.result = loader.run(database, target(base));
        loader.disconnect();
        return run;
    }

    // One run on a connection of its own, with the page budget given.
    Run load(const QString& base = QString(), int timeoutMs = RefreshPageFetcher::kDefaultTimeoutMs,
             WorkBudget::Limits budget = WorkBudget::Limits())
    {
        LeagueDatabase database(league.root(), "NBA");
        RefreshPageFetcher fetcher;
        fetcher.setTimeoutMs(timeoutMs);
        RefreshLoader loader(fetcher);
        loader.setPageBudget(budget);
        return load(database, loader, base);
    }

    qint64 number(const QString& text)
    {
        LeagueDatabase database(league.root(), "NBA");
        return database.read().query(text).value(0, 0).toInt();
    }
    QString text(const QString& query)
    {
        LeagueDatabase database(league.root(), "NBA");
        return database.read().query(query).value(0, 0).toString();
    }
    void execute(const QString& statement)
    {
        LeagueDatabase database(league.root(), "NBA");
        database.write().execute(statement);
    }
    // SQLite text run as it stands, for what the dialect does not write (triggers).
    void sqlite(const char* sql)
    {
        LeagueDatabase database(league.root(), "NBA");
        char* error = nullptr;
        const int rc = sqlite3_exec(database.write().handle(), sql, nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }
    // The first value a SQLite text gives, for what the dialect does not read (SQLite's own tables).
    QString sqliteValue(const char* sql)
    {
        LeagueDatabase database(league.root(), "NBA");
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(database.read().handle(), sql, -1, &stmt, nullptr) != SQLITE_OK) return QStringLiteral("(error)");
        QString value;
        if (sqlite3_step(stmt) == SQLITE_ROW) value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return value;
    }
    qint64 stdOf(int key) { return number(QStringLiteral("Select STD from sched Where GKey = %1").arg(key)); }
    // Rows of game 9 in the season's three tables, and its mark.
    QString gameNine()
    {
        return QStringLiteral("ps %1, ts %2, ls %3, STD %4")
            .arg(number("Select Count(*) from ps02 Where PGKey = 9"))
            .arg(number("Select Count(*) from ts02 Where TGKEY = 9"))
            .arg(number("Select Count(*) from ls02 Where LGkey = 9"))
            .arg(stdOf(9));
    }
    void addGame(int key, const char* date)
    {
        execute(QStringLiteral("Insert into sched Values (%1, 2, {d'%2'}, 1, 3, 0, 1, 3)").arg(key).arg(date));
    }
    void page(const QString& key, const QStringList& records, const QString& title = QStringLiteral("Qorb"))
    {
        server.writePage("NBA", key, refreshPage(title, records));
    }

    testviews::HandFixture league;
    PageServer server{PageServer::Kind::Misbehaving};
};

} // namespace zorvex::testrefresh
