#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;
class QTableView;

namespace zorvex {

class ViewHost;

// " Игровая статистика ": every team's per-game averages beside its opponents', over every
// game or the home or away games only.
class TeamGameStatsPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlot = 2;
    static inline const QString kColumnSpec = QStringLiteral(
        "Team<<<!FG!oFG!TG!oTG!FT!oFT!OR!oOR!TR!oTR!AT!oAT!TO!oTO!ST!oST!BL!oBL!PF!oPF!PT!oPT!");

    TeamGameStatsPage(ViewHost& host, QWidget* parent = nullptr);

    void Button11Click();

private:
    void show();

    ViewHost& host_;
    QPushButton* view_;
    QComboBox* where_;
    QTableView* grid_;
};

} // namespace zorvex
