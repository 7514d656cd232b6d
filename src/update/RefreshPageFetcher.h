#pragma once

#include "update/RefreshPage.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

namespace zorvex {

// Fetches refresh pages over HTTP. A fetch waits in a local event loop, so a window stays
// responsive (and its other controls usable) while the page loads.
class RefreshPageFetcher : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 30000;

    explicit RefreshPageFetcher(QObject* parent = nullptr);

    // The page of a game: the server base (plain HTTP when it names no scheme) followed by
    // "/Refresh/" + league + "/" + key + ".html".
    static QUrl pageAddress(const QString& serverBase, const QString& league, const QString& key);

    // Loads one page. A page that has not come within the time limit is given up; an HTTP
    // error status or a network error gives a page that was not answered.
    RefreshPage fetch(const QUrl& address);

    void setTimeoutMs(int ms) { timeoutMs_ = ms; }
    int timeoutMs() const { return timeoutMs_; }
    bool isFetching() const { return fetching_; }

public slots:
    // Ends a waiting fetch at once; it returns a cancelled page.
    void cancel();

signals:
    void cancelRequested();

private:
    QNetworkAccessManager manager_;
    int timeoutMs_ = kDefaultTimeoutMs;
    bool fetching_ = false;
};

} // namespace zorvex
