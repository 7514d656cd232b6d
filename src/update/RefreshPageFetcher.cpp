#include "update/RefreshPageFetcher.h"

#include "update/RefreshPageParser.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace zorvex {

RefreshPageFetcher::RefreshPageFetcher(QObject* parent) : QObject(parent)
{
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

RefreshPage RefreshPageFetcher::fetch(const QUrl& address)
{
    RefreshPage page;
    if (!address.isValid() || address.host().isEmpty()) {
        page.error = QStringLiteral("Not a page address: %1").arg(address.toString());
        return page;
    }
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    std::unique_ptr<QNetworkReply> reply(manager_.get(request));

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    connect(this, &RefreshPageFetcher::cancelRequested, &loop, &QEventLoop::quit);
    fetching_ = true;
    timer.start(timeoutMs_);
    // exec() also returns when the application quits (every loop of the thread ends then).
    if (!reply->isFinished()) loop.exec();
    fetching_ = false;
    timer.stop();

    if (!reply->isFinished()) {
        reply->abort();
        page.timedOut = timedOut;
        page.cancelled = !timedOut;
        page.error = timedOut ? QStringLiteral("No answer within %1 s from %2").arg(timeoutMs_ / 1000.0).arg(address.toString())
                              : QStringLiteral("The wait for %1 was ended").arg(address.toString());
        return page;
    }
    page.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    page.markup = RefreshPageParser::decode(body, reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
    page.title = RefreshPageParser::title(page.markup);
    if (reply->error() != QNetworkReply::NoError) {
        page.error = reply->errorString();
        return page;
    }
    page.answered = true;
    return page;
}

} // namespace zorvex
