/*
 * Each start() sends a GET at once and files it under a fresh ticket in pending_, while readyRead
 * and metaDataChanged move arriving bytes into that Pending's body and enforce the size cap.
 * wait() takes the entry out of the map, runs a local event loop until the reply finishes, the
 * timer fires or cancel() signals, then finish() decodes the body and sorts it into a failure
 * kind. Removing a Pending deletes its reply through ReplyDeleter, aborting it when unfinished.
 * fetching_ is true only inside a wait, so cancel() at any other time does nothing.
 */
#include "refresh/RefreshPageFetcher.h"

#include "refresh/RefreshPageParser.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace zorvex {

namespace {

// Three significant digits: the default 8 MiB cap prints as "8", 1.5 MiB as "1.5".
QString megabytes(qint64 bytes) { return QString::number(double(bytes) / (1024.0 * 1024.0), 'g', 3); }

} // namespace

RefreshPageFetcher::RefreshPageFetcher(QObject* parent) : QObject(parent)
{
    // Redirects are followed, except one from HTTPS to plain HTTP.
    manager_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

RefreshPageFetcher::~RefreshPageFetcher() = default;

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
    // Disconnecting first keeps the abort's signals from reaching the lambdas that hold a pointer
    // to the Pending being deleted.
    reply->disconnect();
    if (!reply->isFinished()) reply->abort();
    delete reply;
}

int RefreshPageFetcher::start(const QUrl& address)
{
    const int ticket = nextTicket_++;
    auto pending = std::make_unique<Pending>();
    pending->address = address;
    // An invalid or host-less address sends nothing; the Pending keeps a null reply and wait()
    // reports it as no page address.
    if (address.isValid() && !address.host().isEmpty()) {
        QNetworkRequest request(address);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        if (!userAgent_.isEmpty()) request.setHeader(QNetworkRequest::UserAgentHeader, userAgent_);
        pending->reply.reset(manager_.get(request));
        Pending* p = pending.get();
        // The raw pointer stays valid because the Pending lives in its own heap block until its
        // reply, and with it these connections, is deleted.
        connect(p->reply.get(), &QNetworkReply::metaDataChanged, this, [this, p] { refuseDeclaredLength(*p); });
        connect(p->reply.get(), &QNetworkReply::readyRead, this, [this, p] { take(*p); });
    }
    pending_[ticket] = std::move(pending);
    return ticket;
}

void RefreshPageFetcher::drop(int ticket) { pending_.erase(ticket); }

void RefreshPageFetcher::refuseDeclaredLength(Pending& pending)
{
    const QVariant declared = pending.reply->header(QNetworkRequest::ContentLengthHeader);
    // A declared length over the cap aborts before any body is read: 9 MiB declared against the 8
    // MiB default stops here.
    if (pending.tooLarge || !declared.isValid() || declared.toLongLong() <= maxPageBytes_) return;
    pending.tooLarge = true;
    pending.reply->abort();
}

void RefreshPageFetcher::take(Pending& pending)
{
    if (pending.tooLarge) return;
    // Reads at most one byte past the cap, enough to see it was crossed: with a cap of 100 and 95
    // held, up to 6 are read; 101 bytes then mark the page too large and free the body.
    pending.body += pending.reply->read(maxPageBytes_ - pending.body.size() + 1);
    if (pending.body.size() <= maxPageBytes_) return;
    pending.tooLarge = true;
    pending.body.clear();
    pending.reply->abort();
}

RefreshPage RefreshPageFetcher::wait(int ticket)
{
    RefreshPage page;
    auto found = pending_.find(ticket);
    if (found == pending_.end()) {
        page.failure = RefreshPage::Failure::Unreachable;
        page.error = QStringLiteral("No page was asked for");
        return page;
    }
    // Moved out and erased before anything else, so the ticket is used up on every path and a
    // second wait() gets "No page was asked for".
    const std::unique_ptr<Pending> pending = std::move(found->second);
    pending_.erase(found);
    const QString address = pending->address.toString();
    if (!pending->reply) {
        page.failure = RefreshPage::Failure::Unreachable;
        page.error = QStringLiteral("%1 is not a page address").arg(address);
        return page;
    }

    QNetworkReply* reply = pending->reply.get();
    // A page asked ahead may already be complete; then no loop is run.
    if (!reply->isFinished()) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(this, &RefreshPageFetcher::cancelRequested, &loop, &QEventLoop::quit);
        fetching_ = true;
        // The limit counts from the start of this wait, not from start().
        timer.start(timeoutMs_);
        // exec() also returns when the application quits (every loop of the thread ends then).
        loop.exec();
        fetching_ = false;
        if (!reply->isFinished()) {
            // A single-shot timer is inactive only after it fired; otherwise cancel() or the
            // application's quit ended the loop.
            const bool timedOut = !timer.isActive();
            page.failure = timedOut ? RefreshPage::Failure::TimedOut : RefreshPage::Failure::Cancelled;
            page.error = timedOut ? QStringLiteral("No whole answer within %1 s from %2").arg(timeoutMs_ / 1000.0).arg(address)
                                  : QStringLiteral("The wait for %1 was ended").arg(address);
            return page;  // the deleter aborts the request
        }
    }
    return finish(*pending);
}

RefreshPage RefreshPageFetcher::finish(Pending& pending)
{
    RefreshPage page;
    QNetworkReply* reply = pending.reply.get();
    const QString address = pending.address.toString();
    // Picks up bytes that came after the last readyRead.
    take(pending);
    page.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (pending.tooLarge) {
        page.failure = RefreshPage::Failure::TooLarge;
        page.error = QStringLiteral("The page %1 is larger than %2 MB; it was refused without being read")
                         .arg(address, megabytes(maxPageBytes_));
        return page;
    }
    const RefreshPageParser::DecodedText text =
        RefreshPageParser::decodeChecked(pending.body, reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
    page.markup = text.text;
    page.charset = text.charset;
    page.firstInvalid = text.firstInvalid;
    page.title = RefreshPageParser::title(page.markup);
    if (reply->error() != QNetworkReply::NoError) {
        // A status of 400 or more is an error answer; a lower status with an error means the body
        // broke off; no status at all means no answer came.
        if (page.httpStatus >= 400) {
            page.failure = RefreshPage::Failure::HttpStatus;
            const QString phrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            page.error = QStringLiteral("The server answered %1 with HTTP %2%3")
                             .arg(address)
                             .arg(page.httpStatus)
                             .arg(phrase.isEmpty() ? QString() : QStringLiteral(" ") + phrase);
        } else if (page.httpStatus > 0) {
            page.failure = RefreshPage::Failure::Incomplete;
            page.error = QStringLiteral("The page %1 broke off after %2 bytes (%3)")
                             .arg(address)
                             .arg(pending.body.size())
                             .arg(reply->errorString());
        } else {
            page.failure = RefreshPage::Failure::Unreachable;
            page.error = QStringLiteral("The refresh server cannot be reached: %1").arg(reply->errorString());
        }
        return page;
    }
    // A compressed body is counted after unpacking: then only its markup can tell.
    const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
    // With Content-Encoding the declared length counts packed bytes while body holds unpacked
    // ones, so only the markup check can decide.
    const bool lengthCounts = declared.isValid() && !reply->hasRawHeader("Content-Encoding");
    const bool closed = wholeCheck_ ? wholeCheck_(page.markup) : RefreshPageParser::isClosed(page.markup);
    // A declared 1000 bytes counts as whole only when exactly 1000 were read.
    const bool whole = lengthCounts ? pending.body.size() == declared.toLongLong() : closed;
    if (!whole) {
        page.failure = RefreshPage::Failure::Incomplete;
        page.error = lengthCounts ? QStringLiteral("The page %1 broke off after %2 of its %3 bytes")
                                        .arg(address)
                                        .arg(pending.body.size())
                                        .arg(declared.toLongLong())
                                  : QStringLiteral("The page %1 broke off after %2 bytes: its markup never closed (no </html>)")
                                        .arg(address)
                                        .arg(pending.body.size());
    }
    // A page with failure None may still lack data; hasData() also checks its title.
    return page;
}

} // namespace zorvex
