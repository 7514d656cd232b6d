#pragma once

#include "league/HomeAway.h"
#include "league/SeasonContext.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace zorvex {

// The query texts of the fantasy rating engine, line by line, in the order the engine adds
// them. Values go in through SqlText, dates through DateToODBC.

struct FantasyCategory {
    QString display;  // aggregate over the player box table
    QString label;
    bool checkedAtStart;
};
constexpr int FantasyCategoryCount = 18;
const std::array<FantasyCategory, FantasyCategoryCount>& fantasyCategories();

// Working values of one run, derived from the ticked categories.
struct FantasyPlan {
    std::array<bool, FantasyCategoryCount> shown{};
    std::array<bool, FantasyCategoryCount> rated{};
    std::array<QString, FantasyCategoryCount> ratingExpression;
    int shownCount = 0;
    int ratedCount = 0;
};
FantasyPlan fantasyPlan(const std::array<bool, FantasyCategoryCount>& checked);
std::array<bool, FantasyCategoryCount> fantasyDefaultChecks();

// Characters 3 and 4 of the season's player table name, as they stand ("02").
QString fantasySeasonNumber(const SeasonContext& season);
QStringList fantasySeasonBounds(const SeasonContext& season);

enum class FantasyPeriod { None, FullSeason, LastMonth, LastTwoWeeks, LastWeek, WeekIncluding, LastDays };
// first/last: dates of the first and last played game; weekDay for WeekIncluding; days for LastDays.
QString fantasyPeriodClause(FantasyPeriod period, const QDate& first, const QDate& last,
                            const QDate& weekDay = {}, int days = 1);

QStringList fantasyLeagueBounds(const SeasonContext& season, const FantasyPlan& plan);

enum class FantasyBase { PerMinute, PerGame, Summary };
struct FantasyCondition {
    QString expression;  // "Avg(PTS)"
    QString op;          // ">=" or "<="
    double threshold = 0;
};
// The ten ranking conditions in order (the last, on PFM, is never enabled by the view).
std::vector<FantasyCondition> fantasyConditionRows();

struct FantasyBound {
    double minimum = 0;
    double maximum = 0;
};
// Mean and population standard deviation of a rating expression among the players of the
// league bounds pass; a deviation of 0 marks a flat category.
struct FantasySpread {
    double mean = 0;
    double deviation = 0;
};
struct FantasyOptions {
    FantasyBase base = FantasyBase::PerGame;
    HomeAway arena = HomeAway::All;
    std::array<bool, 5> positions{true, true, true, true, true};  // PG, SG, SF, PF, C
    QString periodClause;                                          // empty line when none
    std::optional<QStringList> playerItems;                        // roster list items "..._!id!_..."
    std::optional<QString> team;                                   // team restriction
    int minGames = 0;
    std::optional<std::vector<FantasyCondition>> conditions;       // ranking conditions (checked ones)
    std::optional<QString> freeAgentsOf;                           // league tag: its rostered players out
};
// The player id of a roster list item: the text between the first "_!" and the first "!_";
// -777 (no player) for an item that starts with "[" or holds no number there.
qint64 fantasyItemPlayerId(const QString& item);
// bounds: per category position (index 0..17), used for rated categories; nullopt when flat.
// spreads, when given, add the column Z after PFM: the sum of the rated categories' z-scores
// (a flat category adds nothing).
QStringList fantasyMainQuery(const SeasonContext& season, const FantasyPlan& plan, const FantasyOptions& options,
                             const std::optional<std::array<FantasyBound, FantasyCategoryCount>>& bounds,
                             const std::array<FantasySpread, FantasyCategoryCount>* spreads = nullptr);

// Every box-score line of one player in the season, with the team he played for and the
// opponent (the games list under a rating grid).
QStringList fantasyGamesList(const SeasonContext& season, qint64 player);

} // namespace zorvex
