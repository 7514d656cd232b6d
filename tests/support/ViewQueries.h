#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The query texts of the views, line by line, as each view assembles them from its fixed
// pieces and the season context. Values go in through SqlText (texts quoted with apostrophes
// doubled, numbers with a point) and dates through DateToODBC; the fixed pieces are kept as
// the views write them, odd blanks included.
namespace zorvex::testviews {

// The shared values every view reads: the selected season and the table names of all seasons.
struct SeasonContext {
    QString seasonIndex;      // SInDEX of the selected season, as decimal text
    QString playerTable;      // "ps02"
    QString teamTable;        // "ts02"
    QString lineTable;        // "ls02"
    QString allPlayerTables;  // "ps01,ps02"
    QString allTeamTables;    // "ts01,ts02"
};

enum class HomeAway { All = 0, Home = 1, Away = 2 };
enum class Segment { Q1 = 0, Q2 = 1, Q3 = 2, Q4 = 3, Half1 = 4, Half2 = 5, Game = 6 };

// Names of a comma-separated list of four-character table names, cut as the views cut them:
// (length + 1) / 5 names, each the first four characters of the rest, five characters apart.
QStringList splitTableList(const QString& list);

// ---- Start-up lookups ------------------------------------------------------------------
QStringList seasonList();
QStringList teamTiles();
QStringList teamList();
QStringList fantasyTeamNames();
QStringList favouriteTeam();
QStringList favouriteTeamIndex();
QStringList allSettings();

// ---- League player table ---------------------------------------------------------------
QStringList playerTable(const SeasonContext& season);

// ---- Player profile --------------------------------------------------------------------
QStringList profileBiography(qint64 playerId);
// "Select BTADR from db1" by team name (profile logo, roster logo).
QStringList teamKey(const QString& team);
QStringList profileSeasonLines(const SeasonContext& season, qint64 playerId);
QStringList profileGameLog(const SeasonContext& season, qint64 playerId);
QStringList profileLastGames(const SeasonContext& season, qint64 playerId, qint64 lowerKey, qint64 upperKey);

// ---- Box score -------------------------------------------------------------------------
enum class BoxSide { Home, Away };
QStringList boxScoreHeader(qint64 gameKey);
// The season index of a game as the two digits of its table names: 7 -> "07", 12 -> "12".
QString boxScoreSeasonDigits(const QString& seasonIndex);
QStringList boxScoreQuarters(const QString& digits, qint64 gameKey, const QString& home, const QString& away);
QStringList boxScorePlayers(const QString& digits, qint64 gameKey, const QString& team, BoxSide side);
QStringList boxScoreTotals(const QString& digits, qint64 gameKey, const QString& team, BoxSide side);

// ---- Team roster -----------------------------------------------------------------------
enum class RosterKind { Current, History };
QStringList roster(const SeasonContext& season, const QString& team, RosterKind kind);

// ---- Conference standings --------------------------------------------------------------
QStringList standingsPlayoffTable(int selectedEntryIndex);
// conference: 1 East, 0 West.
QStringList standings(const QString& teamTable, int conference);

// ---- Calendar, results, head-to-head, team games, day list ------------------------------
QStringList calendar(const SeasonContext& season);
// Empty team: the whole season ("Все матчи").
QStringList calendarForTeam(const SeasonContext& season, const QString& team);
QStringList seasonResults(const SeasonContext& season);
QStringList headToHead(const SeasonContext& season, const QString& first, const QString& second);
QStringList teamGames(const SeasonContext& season, const QString& team);
QStringList latestSeason();
enum class DayListStep { Open, Prev, Next };
QStringList dayList(const QDate& day, DayListStep step);

// ---- Fantasy rating engine -------------------------------------------------------------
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
struct FantasyOptions {
    FantasyBase base = FantasyBase::PerGame;
    HomeAway arena = HomeAway::All;
    std::array<bool, 5> positions{true, true, true, true, true};  // PG, SG, SF, PF, C
    QString periodClause;                                          // empty line when none
    std::optional<QStringList> playerItems;                        // roster list items "..._!id!_..."
    std::optional<QString> team;                                   // team restriction
    int minGames = 0;
    std::optional<std::vector<FantasyCondition>> conditions;       // ranking conditions (checked ones)
};
// The player id of a roster list item: the text between the first "_!" and the first "!_";
// -777 (no player) for an item that starts with "[" or holds no number there.
qint64 fantasyItemPlayerId(const QString& item);
// bounds: per category position (index 0..17), used for rated categories; nullopt when flat.
QStringList fantasyMainQuery(const SeasonContext& season, const FantasyPlan& plan, const FantasyOptions& options,
                             const std::optional<std::array<FantasyBound, FantasyCategoryCount>>& bounds);

// ---- Line standings and their game lists -----------------------------------------------
enum class LineMeasure { WinLoss, Spread, Total };
struct StandingsFilter {
    enum class Kind { AllTeams, East, West, ConferenceOfTeam };
    Kind kind = Kind::AllTeams;
    QString team;  // for ConferenceOfTeam
};
QStringList lineStandings(const SeasonContext& season, LineMeasure measure, Segment segment, HomeAway homeAway,
                          const StandingsFilter& filter);
QStringList standingsGameList(const SeasonContext& season, const QString& team, Segment segment, HomeAway homeAway);
QStringList allSeasonHeadToHead(const QString& allTeamTables, const QString& leftTeam, const QString& rightTeam);

// ---- Team statistics and charts --------------------------------------------------------
QStringList teamAverages(const SeasonContext& season, HomeAway homeAway);
QStringList quarterAnalysis(const SeasonContext& season, bool halves, bool relative, HomeAway homeAway);
QStringList teamChart(const SeasonContext& season, const QString& team, Segment segment, HomeAway homeAway);

// ---- Player statistics and charts ------------------------------------------------------
// Empty team: every player of the league.
QStringList playerAverages(const SeasonContext& season, const QString& team, HomeAway homeAway);
QStringList playerGameLog(const SeasonContext& season, const QString& player, const QString& team, HomeAway homeAway);
QStringList chartPlayerList(const SeasonContext& season, const QString& team);
// Empty opponent: every opponent ("Все команды"). The table lists are single names or the
// all-season lists.
QStringList playerChart(const QString& playerTables, const QString& teamTables, const QString& player,
                        const QString& opponent, HomeAway homeAway);

} // namespace zorvex::testviews
