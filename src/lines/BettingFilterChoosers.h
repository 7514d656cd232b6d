#pragma once

#include "league/LineFilters.h"

#include <QObject>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QWidget;

namespace zorvex {

// The bettor's choosers under the table filters of the line standings: the team's side of the
// spread, a spread range, the form and the seasons. They apply to both tables and to the game
// lists; a change asks for the view again.
class BettingFilterChoosers : public QObject {
    Q_OBJECT
public:
    // Lays the choosers in the filter column from y down, width pixels wide.
    BettingFilterChoosers(QWidget* column, int y, int width);

    // The filters the choosers ask for, with the arena and situation of a table.
    LineFilters filters(HomeAway homeAway, Situation situation) const;

signals:
    void changed();

private:
    QComboBox* role_;         // sComboBox30
    QCheckBox* spreadOn_;     // sCheckBox30
    QDoubleSpinBox* from_;    // sDecimalSpinEdit30
    QDoubleSpinBox* to_;      // sDecimalSpinEdit31
    QComboBox* form_;         // sComboBox31
    QComboBox* seasons_;      // sComboBox32
};

} // namespace zorvex
