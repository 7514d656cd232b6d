#pragma once

#include "data/ResultSet.h"
#include "league/FantasyQueries.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace zorvex {

// The summary row of a rated roster: the team's games, minutes, categories, PFM (and Z when the
// run has it) made of the rows of the pass, as texts.
//
// Totals add every player's value; a percentage adds its made shots (value / 100 x the attempts
// column before it) and becomes the team's percentage of its totals at the end. Under the
// per-game base games, minutes and categories are divided by the number of players; PFM and Z
// are always the players' mean.
class FantasySummary {
public:
    // rows: the pass's result rows (PADR, BPlayer, TNAME, BPS, GMS, MNS, the shown categories,
    // PFM, then Z when withZ); caption: the label naming the team.
    FantasySummary(const FantasyPlan& plan, FantasyBase base, const ResultSet& rows, const QString& caption,
                   bool withZ);

    const QString& teamName() const { return teamName_; }
    const QString& tag() const { return tag_; }
    // Games, minutes, one text per shown category, PFM (and Z), each right-aligned in at least
    // two characters.
    const QStringList& values() const { return values_; }
    // The summary's value under a category label ("FG%", "Pts", "PFM"); empty when not shown.
    QString valueOf(const QString& label) const;

    // The one-row result the summary grid shows.
    ResultSet row() const;
    // Its column titles for Magic: "User Team<<<!League<<<!GP!Min!" + labels + "PFM!" (+ "Z!").
    QString columnSpec() const;
    // Widths under a result grid whose player column is playerWidth and whose category columns
    // are categoryWidth wide, so that the figures line up under the rated players' columns.
    std::vector<int> widths(int playerWidth, int categoryWidth) const;
    // The colour marker per column ("$EBECF1" for percentages, steals and blocks).
    std::vector<QString> markers() const;

    // A value with the given decimals (halves to the even neighbour), at least two characters.
    static QString text(double value, int decimals);

private:
    QStringList labels_;        // shown categories, then "PFM" (and "Z")
    std::vector<int> shown_;    // category positions in column order
    QString teamName_;
    QString tag_;
    QStringList values_;
};

} // namespace zorvex
