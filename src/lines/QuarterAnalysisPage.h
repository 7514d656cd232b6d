#pragma once

#include <QWidget>

class QComboBox;
class QTableView;

namespace zorvex {

class ViewHost;

// Quarter and half analysis: every team's average points scored and conceded per quarter (or
// half) and per game, with each segment's margin and total, as they are or against the line.
class QuarterAnalysisPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlot = 14;

    // What the grid presenter gets for a variant.
    struct Presentation {
        QString columnSpec;
        QString sortTitle;
        int lastColumn;  // the last averaged column
    };
    static Presentation presentation(bool halves, bool relative);

    QuarterAnalysisPage(ViewHost& host, QWidget* parent = nullptr);

    void sButton5Click();

private:
    void show();

    ViewHost& host_;
    QComboBox* where_;     // sComboBox4
    QComboBox* segments_;  // sComboBox6
    QComboBox* type_;      // sComboBox7
    QTableView* grid_;
};

} // namespace zorvex
