/*
 * Draws a placeholder portrait for every player of a league and saves it as a JPEG. write clears
 * the league's photo folder and gives each team a colour from TeamColours by its rank in key
 * order. For each plb player it calls draw with his team's colour and jersey number. draw paints a
 * backdrop, a silhouette in a dark shade of that colour, a jersey in the colour and the number
 * built from digitPath's block digits.
 */
#include "demo/DemoPortraits.h"

#include "data/LeagueDatabase.h"
#include "data/ResultSet.h"
#include "demo/DemoSite.h"
#include "colours/TeamColours.h"

#include <QDir>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <stdexcept>

namespace zorvex {

namespace {

// Block digits of seven bars on a 5 x 9 grid, as jersey numbers are cut.
QPainterPath digitPath(int digit, const QRectF& box)
{
    //                                   a     b     c     d     e     f     g
    static const bool kBars[10][7] = {{1, 1, 1, 1, 1, 1, 0}, {0, 1, 1, 0, 0, 0, 0}, {1, 1, 0, 1, 1, 0, 1},
                                      {1, 1, 1, 1, 0, 0, 1}, {0, 1, 1, 0, 0, 1, 1}, {1, 0, 1, 1, 0, 1, 1},
                                      {1, 0, 1, 1, 1, 1, 1}, {1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1},
                                      {1, 1, 1, 1, 0, 1, 1}};
    // Bars a to g in grid units (x, y, width, height): a top, b upper right, c lower right, d
    // bottom, e lower left, f upper left, g middle. The bars overlap where they meet.
    static const QRectF kGrid[7] = {{0, 0, 5, 1.6}, {3.4, 0, 1.6, 5}, {3.4, 4, 1.6, 5}, {0, 7.4, 5, 1.6},
                                    {0, 4, 1.6, 5}, {0, 0, 1.6, 5},   {0, 3.7, 5, 1.6}};
    // Scales grid units to the box, e.g. a 14 by 26 box gives 2.8 by about 2.89 pixels per unit.
    const qreal sx = box.width() / 5.0, sy = box.height() / 9.0;
    auto place = [&](const QRectF& g) {
        return QRectF(box.left() + g.left() * sx, box.top() + g.top() * sy, g.width() * sx, g.height() * sy);
    };
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // A one uses a single middle bar instead of bars b and c, which sit at the right edge.
    if (digit == 1) {
        path.addRect(place({1.7, 0, 1.6, 9})); // a one stands in the middle of its place
    } else {
        for (int bar = 0; bar < 7; ++bar)
            if (kBars[digit][bar]) path.addRect(place(kGrid[bar]));
    }
    // With the winding fill rule the overlapping rectangles fill as one area, and simplified
    // merges them into a single outline so the stroke drawn later does not cross the inside of the
    // digit.
    return path.simplified(); // one outline round the bars
}

void writeJpeg(const QImage& image, const QString& file)
{
    // Quality 90 on the 0 to 100 scale; a failed save throws instead of leaving a player without a
    // picture.
    if (!image.save(file, "JPG", 90))
        throw std::runtime_error(QStringLiteral("Cannot write the portrait %1").arg(file).toStdString());
}

} // namespace

QImage DemoPortraits::draw(const QColor& jersey, int number)
{
    // RGB32 has no alpha, and the backdrop fill below covers every pixel.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient backdrop(0, 0, 0, kHeight);
    backdrop.setColorAt(0, QColor(236, 239, 244));
    backdrop.setColorAt(1, QColor(196, 203, 214));
    p.fillRect(image.rect(), backdrop);

    // Head, neck and shoulders in the darker shade of the team colour.
    const QColor shade = jersey.darker(260);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(QRectF(41, 14, 38, 46));
    p.drawRect(QRectF(51, 52, 18, 16));
    QPainterPath shoulders;
    // The figure is laid out about x = 60: at the bottom edge the shoulders span 4 to 116 and the
    // shirt 24 to 96.
    shoulders.moveTo(4, kHeight);
    shoulders.cubicTo(6, 84, 26, 70, 60, 68);
    shoulders.cubicTo(94, 70, 114, 84, 116, kHeight);
    shoulders.closeSubpath();
    p.drawPath(shoulders);

    // The jersey: a sleeveless top with a round neck, its edges in the shade.
    QPainterPath shirt;
    shirt.moveTo(24, kHeight);
    shirt.lineTo(28, 84);
    shirt.cubicTo(34, 76, 42, 72, 47, 71);
    shirt.cubicTo(50, 82, 70, 82, 73, 71);
    shirt.cubicTo(78, 72, 86, 76, 92, 84);
    shirt.lineTo(96, kHeight);
    shirt.closeSubpath();
    p.setPen(QPen(shade.darker(130), 1.5));
    p.setBrush(jersey);
    p.drawPath(shirt);

    // The number in block digits, centred on the chest.
    const QString digits = QString::number(qBound(0, number, 99));
    const qreal digitWidth = 14, digitHeight = 26, gap = 4;
    // For two digits: 2 × 14 + 4 = 32 wide, with the digits starting at 60 − 16 = 44 and 44 + 18 =
    // 62. For one digit: 14 wide, starting at 53.
    const qreal width = digits.size() * digitWidth + (digits.size() - 1) * gap;
    QPainterPath numberPath;
    for (int i = 0; i < digits.size(); ++i)
        numberPath.addPath(digitPath(digits.at(i).digitValue(),
                                     QRectF(60 - width / 2 + i * (digitWidth + gap), 92, digitWidth, digitHeight)));
    p.setPen(QPen(shade, 1));
    p.setBrush(TeamColours::textColor(jersey));
    p.drawPath(numberPath);
    p.end();
    return image;
}

int DemoPortraits::write(const QString& dataRoot, const QString& league)
{
    const QString folder = DemoSite::folder(dataRoot) + QLatin1Char('/') + DemoSite::photoPath(league);
    if (!QDir().mkpath(folder)) throw std::runtime_error(QStringLiteral("Cannot create %1").arg(folder).toStdString());
    QDir dir(folder);
    // Old portraits are removed first, so players no longer in plb leave no picture behind.
    for (const QString& old : dir.entryList({QStringLiteral("*.jpg")}, QDir::Files))
        if (!dir.remove(old)) throw std::runtime_error(QStringLiteral("Cannot remove %1").arg(dir.filePath(old)).toStdString());

    LeagueDatabase database(dataRoot, league);
    // The logo colours: hues spread over the teams in the order of their keys.
    const ResultSet teams = database.read().query(QStringLiteral("Select BTADR from db1 Order by BTADR"));
    QHash<qint64, QColor> colours;
    for (int r = 0; r < teams.rowCount(); ++r)
        colours.insert(teams.value(r, 0).toInt(), TeamColours::color(r, teams.rowCount()));

    const ResultSet players = database.read().query(QStringLiteral("Select BADR, PTADR, BNumber from plb Order by BADR"));
    for (int r = 0; r < players.rowCount(); ++r) {
        // A player whose team key is not in db1 gets mid grey.
        const QColor jersey = colours.value(players.value(r, 1).toInt(), QColor(128, 128, 128));
        const QImage portrait = draw(jersey, int(players.value(r, 2).toDouble()));
        writeJpeg(portrait, dir.filePath(DemoSite::photoFile(int(players.value(r, 0).toInt()))));
    }
    // Each player row wrote one file, so this is the number of portraits written.
    return players.rowCount();
}

} // namespace zorvex
