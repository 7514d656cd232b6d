#pragma once

#include <QWidget>

class QComboBox;

namespace zorvex {

class LineChartView;
class ViewHost;

// " Графики команд ": one team's games of the season, margin or total in a segment of the game,
// as they are or against the line, drawn from the latest game back.
class TeamChartsPage : public QWidget {
    Q_OBJECT
public:
    TeamChartsPage(ViewHost& host, QWidget* parent = nullptr);

    void Button12755Click();

    LineChartView* chart() const { return chart_; }

private:
    void draw();

    ViewHost& host_;
    QComboBox* team_;      // ComboBoxEx21
    QComboBox* lineKind_;  // ComboBoxEx22
    QComboBox* segment_;   // sComboBox2
    QComboBox* type_;      // sComboBox3
    QComboBox* where_;     // ComboBoxEx23
    LineChartView* chart_;
};

} // namespace zorvex
