#pragma once

#include "league/HomeAway.h"
#include "league/SeasonContext.h"
#include "data/ResultSet.h"
#include "models/FantasyGridLayout.h"
#include "league/FantasyQueries.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace zorvex {

class Connection;

// What a rating panel says: period, positions, minimum games, base, arena and the ticked
// categories. The texts of the "Last N Days" and "MIN Games" edits are kept as typed.
struct FantasyPanelState {
    FantasyPeriod period = FantasyPeriod::FullSeason;
    QString lastDaysText = QStringLiteral("1");
    QDate weekDay;
    std::array<bool, 5> positions{true, true, true, true, true};  // PG, SG, SF, PF, C
    QString minGamesText = QStringLiteral("0");
    FantasyBase base = FantasyBase::PerGame;
    HomeAway arena = HomeAway::All;
    std::array<bool, FantasyCategoryCount> checks = fantasyDefaultChecks();
};

// What the caller adds to the panel for one pass.
struct FantasyPassOptions {
    std::optional<QStringList> playerItems;  // roster list items; nullopt: every player
    std::optional<QString> team;             // players now on this team
    std::optional<std::vector<FantasyCondition>> conditions;  // the checked ranking conditions
    bool projecting = false;                 // forces the per-game base
    bool withZ = true;                       // Z, GW and wZ after PFM
    bool zCategories = false;                // one z column per rated category after Z
    int zPool = 156;                         // players Z is measured against
    std::optional<QString> freeAgentsOf;     // only players on no team of this league tag
};

// One pass of the engine: its texts, what it read back and the rows laid out for the grid.
struct FantasyPassResult {
    QStringList seasonBoundsText;
    QStringList leagueBoundsText;
    QStringList mainText;
    QDate firstDate;  // first and last played date of the season (invalid without games)
    QDate lastDate;
    FantasyPlan plan;
    bool flat = false;  // some rated category had flat bounds: PFM is 0
    std::array<FantasyBound, FantasyCategoryCount> bounds{};
    std::array<FantasySpread, FantasyCategoryCount> spreads{};
    QDate weekMonday;  // the week GW counts
    ResultSet rows;  // formats and colour markers applied
    FantasyGridLayout layout;
};

// The fantasy rating engine: turns a rating panel and a caller's options into the season
// bounds, league bounds and main query texts, runs them on the read connection and lays out
// the result grid. Database errors are thrown to the caller's command boundary.
class FantasyRatingEngine {
public:
    static const QString kFlatMessage;

    FantasyRatingEngine(Connection& read, const SeasonContext& season) : read_(read), season_(season) {}

    // The period clause the panel asks for within the season's first and last played dates.
    static QString periodClause(const FantasyPanelState& panel, const QDate& first, const QDate& last);
    // The main query options of a panel and a pass (without the bounds).
    static FantasyOptions mainOptions(const FantasyPanelState& panel, const FantasyPassOptions& pass,
                                      const QString& periodClause);
    // Bounds and spreads per category from the league bounds result; nullopt when a rated
    // category is flat (or the result is empty).
    static std::optional<std::array<FantasyBound, FantasyCategoryCount>>
    readBounds(const FantasyPlan& plan, const ResultSet& leagueRows, std::array<FantasySpread, FantasyCategoryCount>* spreads);

    // Runs one pass. A player list without items runs nothing (nullopt). flatBounds is called
    // once when the rating cannot be computed.
    std::optional<FantasyPassResult> runPass(FantasyPanelState panel, const FantasyPassOptions& pass, int gridWidth,
                                             const std::function<void(const QString&)>& flatBounds = {});
    // The season's games of one rated player (the games grid under the rating), marked columns
    // 11, 12, 15 and 16.
    ResultSet playerGames(qint64 player);

private:
    Connection& read_;
    const SeasonContext& season_;
};

} // namespace zorvex
