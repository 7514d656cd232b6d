#pragma once

#include <QFrame>

class QLabel;
class QNetworkAccessManager;

namespace zorvex {

class PhotoFetch;

// The photo frame of the profile: a white 60 x 66 panel reading " no FOTO" until a picture
// arrives, which then covers the caption.
class PhotoFrame : public QFrame {
    Q_OBJECT
public:
    explicit PhotoFrame(QWidget* parent = nullptr);

    // Starts fetching the picture at the address (nothing happens for an empty address).
    void load(QNetworkAccessManager& network, const QString& address, int timeoutMs);
    bool showsPicture() const;
    QString caption() const;
    PhotoFetch* fetch() const { return fetch_; }

signals:
    void settled(bool picture);

private:
    void showPicture(const QImage& image);

    QLabel* caption_;
    QLabel* picture_;
    PhotoFetch* fetch_ = nullptr;
};

} // namespace zorvex
