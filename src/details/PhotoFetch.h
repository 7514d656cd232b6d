#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace zorvex {

// Fetches a player's photo once. An answer that is a picture gives picture(); an error page,
// anything that is no picture, a failed connection or no answer within the time limit gives
// nothing(). Exactly one of the two is emitted, and only once.
class PhotoFetch : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 10000;

    PhotoFetch(QNetworkAccessManager& network, QObject* parent = nullptr);
    ~PhotoFetch() override;

    void setTimeout(int milliseconds) { timeoutMs_ = milliseconds; }
    void start(const QUrl& address);
    bool isDone() const { return done_; }

    // The picture of an answer: only a successful HTTP answer whose body reads as an image.
    static std::optional<QImage> pictureOf(int httpStatus, const QByteArray& body);

signals:
    void picture(const QImage& image);
    void nothing();

private:
    void finish();
    void giveUp();

    QNetworkAccessManager& network_;
    QPointer<QNetworkReply> reply_;
    QTimer* timer_ = nullptr;
    int timeoutMs_ = kDefaultTimeoutMs;
    bool done_ = false;
};

} // namespace zorvex
