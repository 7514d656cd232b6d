/*
 * Shows a play-off bracket and turns clicks on a series into a request for its games. setBracket()
 * stores the data and team badges, computes one rectangle for each series in rects_, and repaints.
 * resizeEvent() recomputes the rectangles because they depend on the widget's size. rects_ runs
 * parallel to bracket_.series, and paintEvent(), seriesAt() and mousePressEvent() all index both
 * with the same number. text() backs the Q_PROPERTY with one line for each series.
 */
#include "teams/PlayoffBracketView.h"

#include "league/PlayoffSeriesBuilder.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace zorvex {

namespace {

constexpr int kMargin = 4;
constexpr int kTitleHeight = 18;  // the season's name above the rounds
constexpr int kRoundGap = 12;     // room for the lines between rounds
// Boxes never grow taller than this, however much room the first round leaves.
constexpr int kMostBoxHeight = 36;
constexpr int kSeedWidth = 16, kWinsWidth = 14;
constexpr int kFontPixels = 11;

} // namespace

PlayoffBracketView::PlayoffBracketView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PlayoffBracket"));
    QFont f = font();
    f.setPixelSize(kFontPixels);
    setFont(f);
}

void PlayoffBracketView::setBracket(const PlayoffBracketData& bracket, const QHash<QString, Badge>& badges)
{
    bracket_ = bracket;
    badges_ = badges;
    placeSeries();
    // The pointing-hand cursor is shown only when there is a series to click.
    setCursor(bracket_.series.empty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

QString PlayoffBracketView::message() const
{
    // A missing season is reported before an empty one. An empty result tells paintEvent() to draw
    // the bracket.
    if (!bracket_.found) return tr("No play-off season in this league.");
    if (bracket_.series.empty()) return tr("%1: no games played yet.").arg(bracket_.seasonName);
    return {};
}

QString PlayoffBracketView::text() const
{
    // With no series this is one of the two messages rather than an empty text.
    if (bracket_.series.empty()) return message();
    QStringList lines;
    for (const PlayoffSeries& s : bracket_.series) lines << PlayoffSeriesBuilder::line(s);
    return lines.join(QLatin1Char('\n'));
}

void PlayoffBracketView::placeSeries()
{
    const std::vector<PlayoffSeries>& series = bracket_.series;
    // Each series starts with an empty rectangle, which contains no point. With no rounds, or for
    // a series outside 1..rounds, seriesAt() never finds it.
    rects_.assign(series.size(), QRect());
    const int rounds = bracket_.rounds();
    if (rounds == 0) return;
    const int top = kTitleHeight + 2, bottom = height() - kMargin;
    // Example: width 400 and 4 rounds give (400 - 8 - 36) / 4 = 89 pixels a column; the width is
    // never under 40.
    const int columnWidth = std::max(40, (width() - 2 * kMargin - (rounds - 1) * kRoundGap) / rounds);

    // The first round evenly down the panel in bracket order; a later series beside the series
    // its teams came from.
    const std::vector<size_t> firstRound = PlayoffSeriesBuilder::firstRoundOrder(series);
    const double slot = double(bottom - top) / std::max<size_t>(1, firstRound.size());
    // Example: 276 pixels and 8 first-round series give a slot of 34.5, so 34 - 4 = 30, which lies
    // between the floor of 28 and the cap of 36.
    const int boxHeight = std::max(2 * (kFontPixels + 3), std::min(kMostBoxHeight, int(slot) - 4));
    std::vector<double> centres(series.size(), 0.0);
    for (int round = 1; round <= rounds; ++round) {
        std::vector<size_t> inRound;
        // Round 1 follows bracket order; later rounds keep the order of the series list.
        if (round == 1) inRound = firstRound;
        else
            for (size_t i = 0; i < series.size(); ++i)
                if (series[i].round == round) inRound.push_back(i);
        const double spread = double(bottom - top) / std::max<size_t>(1, inRound.size());
        for (size_t k = 0; k < inRound.size(); ++k) {
            const PlayoffSeries& s = series[inRound[k]];
            double sum = 0;
            int feeders = 0;
            // The feeders are the previous round's series that share a team with this one. Rounds
            // go upward, so their centres are already set.
            for (size_t j = 0; j < series.size(); ++j) {
                if (series[j].round != round - 1) continue;
                if (s.first == series[j].first || s.first == series[j].second || s.second == series[j].first
                    || s.second == series[j].second) {
                    sum += centres[j];
                    ++feeders;
                }
            }
            // A series with no feeder is spread evenly. Example: two series over 20..296 get
            // centres 20 + 138 * 0.5 = 89 and 227.
            centres[inRound[k]] = feeders ? sum / feeders : top + spread * (k + 0.5);
            const int x = kMargin + (round - 1) * (columnWidth + kRoundGap);
            rects_[inRound[k]] = QRect(x, int(centres[inRound[k]] - boxHeight / 2.0), columnWidth, boxHeight);
        }
    }
}

int PlayoffBracketView::seriesAt(const QPoint& point) const
{
    // When rectangles overlap, the series earlier in the list wins.
    for (size_t i = 0; i < rects_.size(); ++i)
        if (rects_[i].contains(point)) return int(i);
    return -1;
}

void PlayoffBracketView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeSeries();
}

void PlayoffBracketView::mousePressEvent(QMouseEvent* event)
{
    const int index = seriesAt(event->position().toPoint());
    // A click that misses every series, or is not with the left button, goes to QWidget.
    if (index < 0 || event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const PlayoffSeries& s = bracket_.series[size_t(index)];
    emit seriesWanted(bracket_.seasonIndex, bracket_.teamTable, s.first, s.second);
}

void PlayoffBracketView::paintTeam(QPainter& painter, const QRect& line, const QString& team, int seed, int wins,
                                   bool winner) const
{
    QFont f = font();
    f.setBold(winner);
    painter.setFont(f);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    // Each line has the seed in a 16-pixel column on the left, the wins in a 14-pixel column on
    // the right, and the name between them.
    const QRect seedRect(line.left() + 2, line.top(), kSeedWidth - 4, line.height());
    // A seed of 0 or less is not drawn.
    if (seed > 0) painter.drawText(seedRect, Qt::AlignRight | Qt::AlignVCenter, QString::number(seed));
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect winsRect(line.right() - kWinsWidth, line.top(), kWinsWidth - 2, line.height());
    painter.drawText(winsRect, Qt::AlignRight | Qt::AlignVCenter, QString::number(wins));
    const QRect nameRect(line.left() + kSeedWidth + 2, line.top(), line.width() - kSeedWidth - kWinsWidth - 4,
                         line.height());
    const QFontMetrics metrics(f);
    const auto badge = badges_.constFind(team);
    const QString shown = metrics.elidedText(team, Qt::ElideRight, nameRect.width());
    // The badge replaces the name only when the name had to be cut and the team has a badge with a
    // code; otherwise the cut name is drawn.
    if (shown != team && badge != badges_.constEnd() && !badge->code.isEmpty()) {
        // Too narrow for the name: the team's code on its colour, as its logo shows it.
        const QRect box(nameRect.left(), nameRect.top() + 1, std::min(nameRect.width(), metrics.horizontalAdvance(badge->code) + 6),
                        nameRect.height() - 2);
        painter.fillRect(box, badge->color);
        // A grey level above 150 counts as a light colour and gets black text.
        painter.setPen(qGray(badge->color.rgb()) > 150 ? Qt::black : Qt::white);
        painter.drawText(box, Qt::AlignCenter, badge->code);
        return;
    }
    painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, shown);
}

void PlayoffBracketView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const QString note = message();
    // When a message is due, only the message is drawn.
    if (!note.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect().adjusted(kMargin, 0, -kMargin, 0), Qt::AlignCenter | Qt::TextWordWrap, note);
        return;
    }
    QFont title = font();
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(kMargin, 2, width() - 2 * kMargin, kTitleHeight - 2), Qt::AlignLeft | Qt::AlignVCenter,
                     bracket_.seasonName);

    const std::vector<PlayoffSeries>& series = bracket_.series;
    // The lines from each series to the one its winner (or its teams) went on to.
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    for (size_t i = 0; i < series.size(); ++i) {
        for (size_t j = 0; j < series.size(); ++j) {
            // Series i is joined to every series of the next round that shares one of its teams.
            if (series[j].round != series[i].round + 1) continue;
            const bool goesOn = series[i].first == series[j].first || series[i].first == series[j].second
                                || series[i].second == series[j].first || series[i].second == series[j].second;
            if (!goesOn) continue;
            const QPoint from(rects_[i].right() + 1, rects_[i].center().y());
            const QPoint to(rects_[j].left() - 1, rects_[j].center().y());
            // The line turns halfway across the gap between the columns.
            const int middle = from.x() + kRoundGap / 2;
            painter.drawPolyline(QPolygon({from, QPoint(middle, from.y()), QPoint(middle, to.y()), to}));
        }
    }
    for (size_t i = 0; i < series.size(); ++i) {
        const PlayoffSeries& s = series[i];
        const QRect box = rects_[i];
        painter.setPen(palette().color(QPalette::Mid));
        painter.setBrush(palette().color(QPalette::AlternateBase));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        const QRect upper(box.left(), box.top(), box.width(), box.height() / 2);
        // The lower half takes the remainder, so an odd height gives the extra pixel to the lower
        // team. Example: a height of 29 splits into 14 and 15.
        const QRect lower(box.left(), upper.bottom() + 1, box.width(), box.height() - upper.height());
        paintTeam(painter, upper, s.first, s.firstSeed, s.firstWins, s.winner == s.first);
        paintTeam(painter, lower, s.second, s.secondSeed, s.secondWins, s.winner == s.second);
    }
}

} // namespace zorvex
