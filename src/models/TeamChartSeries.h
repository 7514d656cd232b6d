#pragma once

#include <QList>
#include <QPointF>
#include <QString>

namespace zorvex {

class ResultSet;

// The points of a team chart, game by game from the latest (x = 1) back: the team's margin
// (against the spread) or the game's points (against the total) in a segment, as they are or
// measured against the line, each labelled with its date, opponent and line. Against the spread
// relative to the line a zero line goes with them, so that points above it are covers.
struct TeamChartSeries {
    struct Point {
        double x = 0;
        double y = 0;
        QString label;
    };
    QList<Point> values;
    QList<QPointF> zeroLine;
    QString title;

    // rows: Gkey, handicap, line total, own points, opponent's points, opponent, date, team,
    // ordered by game key.
    static TeamChartSeries of(const ResultSet& rows, bool total, bool relative, const QString& team);
    // The text of a point's mark: its label and, under it, its value ("12", "-3.5").
    static QString markText(const Point& point);
    static QString titleFor(const QString& team);
};

} // namespace zorvex
