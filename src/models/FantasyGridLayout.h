#pragma once

#include "league/FantasyQueries.h"

#include <QString>
#include <vector>

namespace zorvex {

class ResultSet;

// How the result grid of a rating run is laid out: a width, display format and colour
// marker per result column, and the title row for Magic.
struct FantasyGridLayout {
    int categoryWidth = 0;        // every category column, PFM and Z
    std::vector<int> widths;      // per result column
    std::vector<QString> formats; // per result column; empty for none
    std::vector<QString> markers; // per result column; empty for none
    QString columnSpec;

    // Puts the formats and markers on the rows of the run.
    void applyTo(ResultSet& rows) const;
    // Adds a column (unmarked) between Z and the week's columns GW and wZ.
    void insertBeforeWeek(const QString& title, int width, const QString& format);
};

// The layout of a grid gridWidth pixels wide for the plan's shown categories. The category
// columns share the width left beside the fixed columns; the player column takes the rest.
// withZ adds the z-score column Z and the week's columns GW and wZ after PFM, sharing the same
// width.
FantasyGridLayout fantasyGridLayout(const FantasyPlan& plan, FantasyBase base, int gridWidth, bool withZ);

} // namespace zorvex
