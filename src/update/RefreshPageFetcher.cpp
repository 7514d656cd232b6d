/*
 * Fetches refresh pages over HTTP on tickets. start sends a GET and returns a ticket, wait runs a
 * local event loop until the reply finishes, the timer fires or a cancel arrives, and drop
 * discards a request. Replies are owned through a deleter that aborts an unfinished request before
 * deleting it. fetching_ is true only inside the wait, so cancel signals only then.
 */
#include "update/RefreshPageFetcher.h"

#include "update/RefreshPageParser.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace zorvex {

RefreshPageFetcher::RefreshPageFetcher(QObject* parent) : QObject(parent)
{
    // Redirects are followed unless they move to a less safe scheme, such as from HTTPS to HTTP.
    manager_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QUrl RefreshPageFetcher::pageAddress(const QString& serverBase, const QString& league, const QString& key)
{
    QString base = serverBase.trimmed();
    if (!base.contains(QLatin1String("://"))) base.prepend(QStringLiteral("http://"));
    // One slash between the base and the path, also when the base ends with one.
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return QUrl(base + QStringLiteral("/Refresh/") + league + QLatin1Char('/') + key + QStringLiteral(".html"),
                QUrl::TolerantMode);
}

void RefreshPageFetcher::cancel()
{
    if (fetching_) emit cancelRequested();
}

void RefreshPageFetcher::ReplyDeleter::operator()(QNetworkReply* reply) const
{
    if (!reply->isFinished()) reply->abort();
    delete reply;
}

int RefreshPageFetcher::start(const QUrl& address)
{
    const int ticket = nextTicket_++;
    Pending& pending = pending_[ticket];
    pending.address = address;
    // An invalid or hostless address still gets a ticket but no reply; wait then reports it as not
    // a page address.
    if (address.isValid() && !address.host().isEmpty()) {
        QNetworkRequest request(address);
        // AlwaysNetwork bypasses any cache, so each game's page is fetched fresh.
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        pending.reply.reset(manager_.get(request));
    }
    return ticket;
}

void RefreshPageFetcher::drop(int ticket) { pending_.erase(ticket); }

RefreshPage RefreshPageFetcher::wait(int ticket)
{
    RefreshPage page;
    auto found = pending_.find(ticket);
    if (found == pending_.end()) {
        page.error = QStringLiteral("No page was asked for");
        return page;
    }
    const QUrl address = found->second.address;
    // The entry is erased before waiting, so a ticket can be waited on only once; the reply is
    // deleted, and aborted if unfinished, when wait returns.
    Reply reply = std::move(found->second.reply);
    pending_.erase(found);
    if (!reply) {
        page.error = QStringLiteral("Not a page address: %1").arg(address.toString());
        return page;
    }

    if (!reply->isFinished()) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(this, &RefreshPageFetcher::cancelRequested, &loop, &QEventLoop::quit);
        fetching_ = true;
        timer.start(timeoutMs_);
        // exec() also returns when the application quits (every loop of the thread ends then).
        loop.exec();
        fetching_ = false;
        if (!reply->isFinished()) {
            // A timer still active means the loop ended for another reason, a cancel or an
            // application quit, and both are reported as cancelled.
            page.timedOut = !timer.isActive();
            page.cancelled = !page.timedOut;
            page.error = page.timedOut
                             ? QStringLiteral("No answer within %1 s from %2").arg(timeoutMs_ / 1000.0).arg(address.toString())
                             : QStringLiteral("The wait for %1 was ended").arg(address.toString());
            return page;  // the deleter aborts the request
        }
    }
    // The status, markup and title are read before the error check, so an error page still carries
    // its text and title.
    page.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    page.markup = RefreshPageParser::decode(body, reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
    page.title = RefreshPageParser::title(page.markup);
    if (reply->error() != QNetworkReply::NoError) {
        page.error = reply->errorString();
        return page;
    }
    // Qt reports HTTP error statuses as reply errors, so answered is set only for a success status
    // without a network error.
    page.answered = true;
    return page;
}

} // namespace zorvex
