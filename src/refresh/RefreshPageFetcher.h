#pragma once

#include "refresh/RefreshPage.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>

class QNetworkReply;

namespace zorvex {

// Fetches refresh pages over HTTP. A fetch waits in a local event loop, so a window stays
// responsive (and its other controls usable) while the page loads. A page counts only when
// it came whole: its declared length reached or, without one, its markup closed. A body
// past the size cap is refused without reading further.
class RefreshPageFetcher : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 30000;
    static constexpr qint64 kDefaultMaxPageBytes = 8 * 1024 * 1024;

    explicit RefreshPageFetcher(QObject* parent = nullptr);
    ~RefreshPageFetcher() override;

    // The page of a game: the server base (plain HTTP when it names no scheme) followed by
    // "/Refresh/" + league + "/" + key + ".html".
    static QUrl pageAddress(const QString& serverBase, const QString& league, const QString& key);

    // Starts loading a page and returns at once with a ticket for wait() or drop(): a caller
    // may ask for the next page while it works on the last one.
    int start(const QUrl& address);
    // Waits for a started page. A page that has not come within the time limit (counted from
    // the start of the wait) is given up; an HTTP error status, a network error, a cut or an
    // oversized body give a page with its failure said. The ticket is used up.
    RefreshPage wait(int ticket);
    // Gives up a started page.
    void drop(int ticket);
    // start() and wait() in one.
    RefreshPage fetch(const QUrl& address) { return wait(start(address)); }

    void setTimeoutMs(int ms) { timeoutMs_ = ms; }
    int timeoutMs() const { return timeoutMs_; }
    void setMaxPageBytes(qint64 bytes) { maxPageBytes_ = bytes; }
    qint64 maxPageBytes() const { return maxPageBytes_; }
    bool isFetching() const { return fetching_; }
    // Sent with every request when not empty.
    void setUserAgent(const QByteArray& agent) { userAgent_ = agent; }
    // How a body without a declared length shows that it came whole (by default: its markup
    // closed with </html>). Readers of other formats say how theirs ends.
    void setWholeCheck(std::function<bool(const QString&)> check) { wholeCheck_ = std::move(check); }

public slots:
    // Ends a waiting fetch at once; it returns a cancelled page.
    void cancel();

signals:
    void cancelRequested();

private:
    struct ReplyDeleter {
        void operator()(QNetworkReply* reply) const;
    };
    using Reply = std::unique_ptr<QNetworkReply, ReplyDeleter>;
    struct Pending {
        QUrl address;
        Reply reply;          // null when the address was no page address
        QByteArray body;      // what has been read so far
        bool tooLarge = false;
    };

    // Moves what has arrived into the pending body; past the cap, gives the page up.
    void take(Pending& pending);
    void refuseDeclaredLength(Pending& pending);
    // The page of a finished reply.
    RefreshPage finish(Pending& pending);

    QNetworkAccessManager manager_;
    std::map<int, std::unique_ptr<Pending>> pending_;
    int nextTicket_ = 1;
    int timeoutMs_ = kDefaultTimeoutMs;
    qint64 maxPageBytes_ = kDefaultMaxPageBytes;
    bool fetching_ = false;
    QByteArray userAgent_;
    std::function<bool(const QString&)> wholeCheck_;
};

} // namespace zorvex
