#pragma once

#include "data/ResultSet.h"
#include "league/FantasyQueries.h"
#include "league/HomeAway.h"
#include "league/SeasonContext.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

namespace zorvex {

class Connection;
struct FantasyGridLayout;

// What a run asks of the columns after PFM.
struct FantasyScoreOptions {
    int pool = 156;                // players the z-scores are measured against
    bool perCategory = false;      // one z column per rated category after Z
    QDate weekMonday;              // the week GW counts games in
};

// The columns a rating run adds after PFM, computed from the rows of its own queries: Z (the
// sum of the rated categories' z-scores against the pool), a z per rated category when asked,
// GW (games of the player's team in the week) and wZ (Z per game times GW).
class FantasyScoreColumns {
public:
    FantasyScoreColumns(Connection& read, const SeasonContext& season) : read_(read), season_(season) {}

    // Adds the columns to rows (the main query's, PFM last); layout already holds Z, GW and wZ
    // and gets the category z columns between Z and GW, as wide as the category columns.
    void add(const FantasyPlan& plan, FantasyBase base, const QString& periodClause, HomeAway arena,
             const FantasyScoreOptions& options, ResultSet& rows, FantasyGridLayout& layout);

    // The texts it runs: the players' totals and the week's home and away games per team.
    QStringList totalsText(const QString& periodClause, HomeAway arena) const;
    QList<QStringList> weekTexts(const QDate& monday) const;

    // Title of a category's z column: "z" + its label.
    static QString zTitle(int category);

private:
    QHash<QString, int> weekGames(const QDate& monday);

    Connection& read_;
    const SeasonContext& season_;
};

} // namespace zorvex
