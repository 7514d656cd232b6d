/*
 * Runs one GET for a photo and turns its end into exactly one signal. finish() handles the reply
 * and giveUp() handles the single-shot timer, and done_ makes whichever comes first the only one
 * that emits.
 */
#include "details/PhotoFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace zorvex {

PhotoFetch::PhotoFetch(QNetworkAccessManager& network, QObject* parent) : QObject(parent), network_(network)
{
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &PhotoFetch::giveUp);
}

PhotoFetch::~PhotoFetch()
{
    // A fetch destroyed mid-transfer stops its reply without emitting anything.
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

std::optional<QImage> PhotoFetch::pictureOf(int httpStatus, const QByteArray& body)
{
    // Only a 2xx status with a non-empty body that decodes as an image yields a picture.
    if (httpStatus < 200 || httpStatus >= 300 || body.isEmpty()) return std::nullopt;
    QImage image;
    if (!image.loadFromData(body) || image.isNull()) return std::nullopt;
    return image;
}

void PhotoFetch::start(const QUrl& address)
{
    // A second start, or one after the end, does nothing. An invalid address or one without a
    // scheme ends at once with nothing().
    if (done_ || reply_) return;
    if (!address.isValid() || address.scheme().isEmpty()) {
        done_ = true;
        emit nothing();
        return;
    }
    QNetworkRequest request(address);
    request.setTransferTimeout(timeoutMs_);
    reply_ = network_.get(request);
    connect(reply_, &QNetworkReply::finished, this, &PhotoFetch::finish);
    // The transfer timeout covers a transfer that stalls, while the timer limits the whole request
    // even while data keeps arriving.
    timer_->start(timeoutMs_);
}

void PhotoFetch::finish()
{
    if (done_ || !reply_) return;
    timer_->stop();
    QNetworkReply* reply = reply_;
    // reply_ is cleared before anything is emitted, so a re-entered finish() or giveUp() finds the
    // fetch done. deleteLater defers deletion, so the reply can still be read below.
    reply_ = nullptr;
    reply->deleteLater();
    done_ = true;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const auto image = reply->error() == QNetworkReply::NoError ? pictureOf(status, reply->readAll()) : std::nullopt;
    if (image)
        emit picture(*image);
    else
        emit nothing();
}

void PhotoFetch::giveUp()
{
    if (done_) return;
    done_ = true;
    if (QNetworkReply* reply = reply_) {
        reply_ = nullptr;
        // The reply is disconnected before the abort, so its finished signal cannot reach
        // finish().
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    emit nothing();
}

} // namespace zorvex
