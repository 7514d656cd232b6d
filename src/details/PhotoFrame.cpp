/*
 * Shows a player photo in a 60 x 66 frame, with the caption label lying under a hidden picture
 * label. load() starts one PhotoFetch: picture() fills the picture label and shows it over the
 * caption, while nothing() leaves the caption. Either outcome is reported through settled().
 */
#include "details/PhotoFrame.h"

#include "details/PhotoFetch.h"

#include <QLabel>
#include <QPixmap>

namespace zorvex {

PhotoFrame::PhotoFrame(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    caption_ = new QLabel(tr(" no FOTO"), this);
    caption_->setObjectName(QStringLiteral("PhotoCaption"));
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(12);
    caption_->setFont(font);
    caption_->setGeometry(0, 0, 60, 66);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("PhotoPicture"));
    picture_->setGeometry(0, 0, 60, 66);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture_->hide();
}

void PhotoFrame::load(QNetworkAccessManager& network, const QString& address, int timeoutMs)
{
    // Only the first load with a non-empty address starts a fetch, and an empty address never
    // emits settled().
    if (fetch_ || address.isEmpty()) return;
    fetch_ = new PhotoFetch(network, this);
    fetch_->setTimeout(timeoutMs);
    connect(fetch_, &PhotoFetch::picture, this, &PhotoFrame::showPicture);
    connect(fetch_, &PhotoFetch::nothing, this, [this] { emit settled(false); });
    fetch_->start(QUrl(address));
}

void PhotoFrame::showPicture(const QImage& image)
{
    // The image is scaled to fit the frame, keeping its proportions: a 120 x 90 image becomes 60 x
    // 45. The label centres it, and its filled background covers the caption around it.
    const QPixmap pixmap = QPixmap::fromImage(image).scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture_->setPixmap(pixmap);
    picture_->setAutoFillBackground(true);
    picture_->show();
    picture_->raise();
    emit settled(true);
}

// This is true only once a picture has arrived, since the picture label stays hidden until then.
bool PhotoFrame::showsPicture() const { return !picture_->isHidden(); }

QString PhotoFrame::caption() const { return caption_->text(); }

} // namespace zorvex
