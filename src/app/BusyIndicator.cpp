#include "app/BusyIndicator.h"

#include <QLabel>
#include <QProgressBar>
#include <cmath>

namespace zorvex {

BusyIndicator::BusyIndicator(QWidget* window) : QFrame(window)
{
    setObjectName(QStringLiteral("BusyIndicator"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    const int top = int(std::nearbyint(window->height() / 2.0 - 35 / 2.0));
    const int left = int(std::nearbyint(window->width() / 2.0 - 100 / 2.0));
    setGeometry(left, top, 100, 35);
    caption_ = new QLabel(tr("Loading..."), this);
    caption_->move(1, 1);
    gauge_ = new QProgressBar(this);
    gauge_->setGeometry(0, 16, 99, 18);
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    gauge_->setTextVisible(true);
    raise();
    show();
    repaint();
}

void BusyIndicator::setPercent(int percent)
{
    if (percent == gauge_->value()) return;
    gauge_->setValue(percent);
    // The work runs on this thread, so the gauge is drawn at once; but no more often than a
    // person can follow: a long run reports hundreds of steps, and each drawing costs.
    if (drawn_.isValid() && !drawn_.hasExpired(kRedrawMs) && percent < 100) return;
    gauge_->repaint();
    drawn_.start();
}

int BusyIndicator::percent() const { return gauge_->value(); }

} // namespace zorvex
