#pragma once

#include "playerstats/PlayerChart.h"

#include <QWidget>

class QChart;
class QComboBox;
class QLineSeries;
class QListWidget;
class QPushButton;
class QRadioButton;
class QValueAxis;

namespace zorvex {

class ChartMarks;
class ViewHost;

// The page " Графики игроков ": a game-to-game chart of one player's points, rebounds or
// assists with a flat line at his average over the same games. The user picks a team and one
// of its players; the games may be limited to home or away games and to one opponent, and for
// one opponent to every season of the league.
class PlayerChartsPage : public QWidget {
    Q_OBJECT
public:
    PlayerChartsPage(ViewHost& host, QWidget* parent = nullptr);

    // The team chosen in PlCHEX: its players into ListBox3, the chart cleared, the filters reset.
    void ComboBoxEx5Change();
    // An opponent chosen: "все сезоны" becomes possible (and chosen); "Все команды": the current season.
    void ComboBoxEx8Change();
    // "текущая база": back to every opponent of the current season.
    void RadioButton9Click();
    // "Просмотр": draws the chart of the chosen player.
    void Button13Click();

    QChart* chart() const { return chart_; }
    // The chart's title as the user reads it.
    const QString& title() const { return title_; }
    QLineSeries* gameToGame() const { return gameToGame_; }
    QLineSeries* average() const { return average_; }
    const ChartMarks& marks() const { return *marks_; }

private:
    void allTeamsRule();
    void clearSeries();
    void draw();
    void setTitle(const QString& title);
    PlayerChart::Value chartedValue() const;

    ViewHost& host_;
    QComboBox* team_;
    QListWidget* players_;
    QPushButton* view_;
    QRadioButton* points_;
    QRadioButton* rebounds_;
    QRadioButton* assists_;
    QComboBox* arena_;
    QComboBox* opponent_;
    QRadioButton* allSeasons_;
    QRadioButton* currentSeason_;
    QChart* chart_;
    QLineSeries* gameToGame_;
    QLineSeries* average_;
    QValueAxis* axisX_;
    QValueAxis* axisY_;
    ChartMarks* marks_;
    QString title_;
};

} // namespace zorvex
