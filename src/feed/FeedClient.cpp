/*
 * Asks a feed for files one at a time through the refresh fetcher, spacing requests by
 * options_.pacingMs and retrying busy answers after a doubling pause. The constructor normalises
 * the base address and installs a completeness test. get copies each fetch result into a File and
 * keeps the body only when nothing failed.
 */
#include "feed/FeedClient.h"

#include <QEventLoop>
#include <QTimer>

#ifndef ZORVEX_VERSION
// Builds that do not define a version report "0" in the User-Agent.
#define ZORVEX_VERSION "0"
#endif

namespace zorvex {

FeedClient::FeedClient(const QString& base, Options options) : base_(base.trimmed()), options_(options)
{
    while (base_.endsWith(QLatin1Char('/'))) base_.chop(1);
    if (!base_.contains(QLatin1String("://"))) base_.prepend(QStringLiteral("https://"));
    fetcher_.setUserAgent(userAgent());
    // A JSON file without a declared length ends with its closing brace; the JSON reader
    // finds any other cut.
    fetcher_.setWholeCheck([](const QString& text) {
        const QString t = text.trimmed();
        // Text that trims to a closing brace or bracket counts as whole.
        return t.endsWith(QLatin1Char('}')) || t.endsWith(QLatin1Char(']'));
    });
}

QByteArray FeedClient::userAgent() { return QByteArrayLiteral("Zorvex/" ZORVEX_VERSION " (basketball statistics; zorvex-league sync)"); }

QString FeedClient::address(const QString& path) const { return base_ + QLatin1Char('/') + path; }

void FeedClient::pause(int ms)
{
    if (ms <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    // A local event loop keeps Qt events flowing while waiting, rather than blocking the thread.
    loop.exec();
}

FeedClient::File FeedClient::get(const QString& path)
{
    File file;
    for (int attempt = 0;; ++attempt) {
        // With 250 ms pacing and 100 ms since the last request, the pause is 150 ms; a negative
        // wait is ignored by pause.
        if (sinceLast_.isValid()) pause(int(options_.pacingMs - sinceLast_.elapsed()));
        sinceLast_.start();
        ++requests_;
        const RefreshPage page = fetcher_.fetch(QUrl(address(path)));
        file.failure = page.failure;
        file.httpStatus = page.httpStatus;
        file.error = page.error;
        file.body = page.failure == RefreshPage::Failure::None ? page.markup.toUtf8() : QByteArray();
        const bool busy = page.failure == RefreshPage::Failure::HttpStatus && (page.httpStatus == 429 || page.httpStatus >= 500);
        if (!busy || attempt >= options_.retries) return file;
        // With a 1000 ms backoff and 3 retries, the pauses are 1000, 2000 and 4000 ms, and the
        // fourth answer is returned whatever it is.
        pause(options_.backoffMs << attempt);
    }
}

} // namespace zorvex
