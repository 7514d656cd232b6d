#pragma once

#include "refresh/RefreshPage.h"
#include "refresh/RefreshPageFetcher.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

namespace zorvex {

// Asks a league's feed for its files politely: one request at a time, at most one per pacing
// interval (4 a second by default), a User-Agent naming Zorvex and its version, and answers
// 429 or 5xx asked again after a growing pause. The refresh fetcher's limits hold: 8 MB and
// 30 s a file, and a file counts only when it came whole.
class FeedClient {
public:
    struct Options {
        int pacingMs = 250;
        int retries = 3;
        int backoffMs = 1000;  // doubled on each retry
    };
    struct File {
        RefreshPage::Failure failure = RefreshPage::Failure::None;
        int httpStatus = 0;
        QString error;
        QByteArray body;
        bool ok() const { return failure == RefreshPage::Failure::None; }
    };

    FeedClient(const QString& base, Options options);

    // "staticData/scheduleLeagueV2.json" under the base.
    File get(const QString& path);
    QString address(const QString& path) const;
    int requests() const { return requests_; }
    RefreshPageFetcher& fetcher() { return fetcher_; }

    static QByteArray userAgent();
    static QString schedulePath() { return QStringLiteral("staticData/scheduleLeagueV2.json"); }
    static QString boxScorePath(const QString& gameId) { return QStringLiteral("liveData/boxscore/boxscore_%1.json").arg(gameId); }
    static QString oddsPath() { return QStringLiteral("liveData/odds/odds_todaysGames.json"); }

private:
    void pause(int ms);

    QString base_;
    Options options_;
    RefreshPageFetcher fetcher_;
    QElapsedTimer sinceLast_;
    int requests_ = 0;
};

} // namespace zorvex
