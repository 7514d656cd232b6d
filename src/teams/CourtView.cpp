/*
 * Draws one half court on a fixed 400 x 223 widget and holds a name label and an info label for
 * each of its five places. The constructor names the labels through CourtPlacement::labelName, so
 * court 2 gets PG2 ... C2. It places them at placePosition() and ends by calling clear().
 * showPlaces() then writes five consecutive CourtPlace entries into the labels, and paintEvent()
 * draws only the floor and lines beneath them.
 */
#include "teams/CourtView.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace zorvex {

namespace {

constexpr int kLabelWidth = 132;
constexpr int kNameHeight = 16;
constexpr int kInfoHeight = 14;

// Court geometry in feet, drawn with the baseline at the bottom and the basket near it.
constexpr double kScale = 7.4;  // pixels per foot
// At 7.4 pixels a foot the 50-foot width takes 370 pixels, which leaves 15 on each side of the
// 400-pixel widget.
constexpr double kCourtWidth = 50;

// Bold labels get the light boxed style used for names; the others get the dark see-through style
// used for info lines.
QLabel* placeLabel(QWidget* parent, const QString& name, bool bold, int pixelSize)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(false);
    label->setStyleSheet(bold ? QStringLiteral("QLabel{background:rgba(255,255,255,215);color:black;"
                                               "border:1px solid rgb(60,60,60);border-radius:3px;}")
                              : QStringLiteral("QLabel{background:rgba(30,30,30,170);color:white;"
                                               "border-radius:3px;}"));
    return label;
}

} // namespace

CourtView::CourtView(int court, QWidget* parent) : QWidget(parent)
{
    // Any court value other than 1 is named "Court_b".
    setObjectName(court == 1 ? QStringLiteral("Court_s") : QStringLiteral("Court_b"));
    setFixedSize(kWidth, kHeight);
    for (int p = 0; p < 5; ++p) {
        // Example: court 2, p 0 gives index 5, which is "PG2". A court other than 1 or 2 falls
        // outside 0..9 and gets empty names.
        const QString name = CourtPlacement::labelName((court - 1) * 5 + p);
        const QPoint at = placePosition(p);
        names_[p] = placeLabel(this, name, true, 11);
        names_[p]->setGeometry(at.x(), at.y(), kLabelWidth, kNameHeight);
        infos_[p] = placeLabel(this, name + QStringLiteral("info"), false, 10);
        // The info label is 12 pixels narrower on each side and sits 1 pixel below the name label.
        infos_[p]->setGeometry(at.x() + 12, at.y() + kNameHeight + 1, kLabelWidth - 24, kInfoHeight);
    }
    clear();
}

QPoint CourtView::placePosition(int place)
{
    // Point guard at the top of the arc, the wings either side, the big men under the basket.
    static const QPoint positions[5] = {{134, 6}, {8, 66}, {260, 66}, {262, 150}, {134, 112}};
    // place must be 0..4; it indexes the array directly.
    return positions[place];
}

void CourtView::clear()
{
    for (int p = 0; p < 5; ++p) {
        // An empty place reads "empty[ 0]", padded like most of the labels place() builds.
        names_[p]->setText(CourtPlacement::nameLabel(QStringLiteral("empty"), 0, true));
        infos_[p]->clear();
        infos_[p]->hide();
    }
}

// five must point to at least five entries, e.g. the second half of a CourtPlacement::Result for
// court 2.
void CourtView::showPlaces(const CourtPlace* five)
{
    for (int p = 0; p < 5; ++p) {
        names_[p]->setText(five[p].label);
        infos_[p]->setText(five[p].info);
        // place() leaves info empty for places with value 0, so their info labels are hidden.
        infos_[p]->setVisible(!five[p].info.isEmpty());
    }
}

void CourtView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, width(), height());

    // Floor: maple boards.
    painter.fillRect(all, QColor(214, 168, 108));
    painter.setPen(QPen(QColor(196, 150, 92), 1));
    for (int y = 0; y < height(); y += 12) painter.drawLine(0, y, width(), y);

    const double left = (width() - kCourtWidth * kScale) / 2;
    // y(feet) counts upward from this line. At height 223 the baseline sits at pixel 219.
    const double baseline = height() - 4;
    auto x = [&](double feet) { return left + feet * kScale; };
    auto y = [&](double feet) { return baseline - feet * kScale; };
    const QPointF basket(x(25), y(5.25));

    // Paint (the key) and the restricted area.
    const QRectF key(QPointF(x(17), y(19)), QPointF(x(33), baseline));
    painter.fillRect(key, QColor(40, 84, 150));
    const QPen line(Qt::white, 2);
    painter.setPen(line);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(key);
    // Free-throw circle: solid half outside the key, dashed half inside.
    const QRectF ftCircle(x(19), y(25), 12 * kScale, 12 * kScale);
    // Qt arc angles are in 1/16 degree, and 0 to 180 degrees is the upper half, the half away from
    // the baseline.
    painter.drawArc(ftCircle, 0, 180 * 16);
    painter.setPen(QPen(Qt::white, 2, Qt::DashLine));
    painter.drawArc(ftCircle, 180 * 16, 180 * 16);
    painter.setPen(line);
    // The restricted area: the upper half of a 4-foot circle round the basket.
    painter.drawArc(QRectF(basket.x() - 4 * kScale, basket.y() - 4 * kScale, 8 * kScale, 8 * kScale), 0, 180 * 16);

    // Three-point line: corners 3 feet in from the sidelines, then the arc round the basket.
    const double r3 = 23.75 * kScale;
    // The corner lines stand 22 feet to each side of the basket and meet the 23.75-foot arc
    // sqrt(23.75² - 22²) ≈ 8.95 feet above it.
    const double cornerY = basket.y() - std::sqrt(r3 * r3 - (22 * kScale) * (22 * kScale));
    painter.drawLine(QPointF(x(3), baseline), QPointF(x(3), cornerY));
    painter.drawLine(QPointF(x(47), baseline), QPointF(x(47), cornerY));
    QPainterPath arc;
    const QRectF arcRect(basket.x() - r3, basket.y() - r3, 2 * r3, 2 * r3);
    // About 22.1 degrees, so the arc runs about 135.8 degrees from the right corner to the left.
    const double startAngle = std::atan2(basket.y() - cornerY, 22 * kScale) * 180 / M_PI;
    arc.arcMoveTo(arcRect, startAngle);
    arc.arcTo(arcRect, startAngle, 180 - 2 * startAngle);
    painter.drawPath(arc);

    // Court outline: sidelines and baseline.
    painter.drawRect(QRectF(QPointF(x(0), -2), QPointF(x(50), baseline)));

    // Backboard and rim.
    painter.setPen(QPen(Qt::white, 3));
    // A 6-foot backboard 4 feet in from the baseline.
    painter.drawLine(QPointF(x(22), y(4)), QPointF(x(28), y(4)));
    painter.setPen(QPen(QColor(235, 90, 20), 2.5));
    // A rim of 0.75-foot radius round the basket point.
    painter.drawEllipse(basket, 0.75 * kScale, 0.75 * kScale);
}

} // namespace zorvex
