#pragma once

#include "league/PlayoffSeries.h"

#include <QColor>
#include <QHash>
#include <QRect>
#include <QWidget>

#include <vector>

namespace zorvex {

// The play-off bracket of the games tab: the rounds from left to right, each series with both
// teams (the one with home court on top), their seeds, the series score, the winner in bold.
// A click on a series asks for its games. Its text is the bracket one line a series: round,
// team, team, wins, wins.
class PlayoffBracketView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
public:
    // A team's short form where its name does not fit: its code on its colour.
    struct Badge {
        QString code;
        QColor color;
    };

    explicit PlayoffBracketView(QWidget* parent = nullptr);

    void setBracket(const PlayoffBracketData& bracket, const QHash<QString, Badge>& badges = {});
    const PlayoffBracketData& bracket() const { return bracket_; }
    QString text() const;
    // Where each series is drawn (in the order of bracket().series); the series at a point, or -1.
    const std::vector<QRect>& seriesRects() const { return rects_; }
    int seriesAt(const QPoint& point) const;

signals:
    // The games of a series are wanted: the play-off season, its team box-score table, the teams.
    void seriesWanted(const QString& seasonIndex, const QString& teamTable, const QString& first,
                      const QString& second);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void placeSeries();
    void paintTeam(QPainter& painter, const QRect& line, const QString& team, int seed, int wins, bool winner) const;
    QString message() const;

    PlayoffBracketData bracket_;
    QHash<QString, Badge> badges_;
    std::vector<QRect> rects_;
};

} // namespace zorvex
