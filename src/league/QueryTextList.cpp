/*
 * Collects named query texts from the program's query builders, each marked as a read or a write,
 * for one season and one set of sample subjects. everyQueryText hands one shared add callback to
 * helpers grouped by window or tab. Each helper calls the builders with the season's tables and
 * the subjects' ids, names and dates, often once for every arena, segment, measure or filter. The
 * callback captures kind by reference, so texts added before the switch are Read and those from
 * addWrites are Write. The result keeps the order in which the helpers add texts.
 */
#include "league/QueryTextList.h"

#include "league/BoxScoreQueries.h"
#include "league/FantasyPoolQueries.h"
#include "league/FantasyQueries.h"
#include "league/FantasyTeamQueries.h"
#include "league/GameQueries.h"
#include "league/HomeAway.h"
#include "league/LeagueSession.h"
#include "league/LineQueries.h"
#include "league/PlayerQueries.h"
#include "league/PlayerStatsQueries.h"
#include "league/ProfileQueries.h"
#include "league/RefreshQueries.h"
#include "league/RosterQueries.h"
#include "league/SettingsQueries.h"
#include "league/StandingsQueries.h"
#include "league/WeeklyScheduleCounter.h"

#include <array>
#include <functional>

namespace zorvex {

namespace {

using Add = std::function<void(std::string, QStringList)>;

// The three arenas that every per-arena loop below walks, All first.
const HomeAway kArenas[] = {HomeAway::All, HomeAway::Home, HomeAway::Away};
// Quarters, halves and the whole game, in the order the segment loops use.
const Segment kSegments[] = {Segment::Q1, Segment::Q2, Segment::Q3, Segment::Q4, Segment::Half1, Segment::Half2, Segment::Game};

// The shell's texts: the season list, the team lists, the settings it reads.
void addSessionTexts(const Add& add)
{
    add("season list", LeagueSession::seasonListQuery());
    add("team tiles", LeagueSession::teamsByDivisionQuery());
    add("team list", LeagueSession::teamsInTableOrderQuery());
    add("team logos", LeagueSession::teamLogosQuery());
    add("fantasy team names", LeagueSession::fantasyTeamsQuery());
    // The favourite team is read from fields A1 and A2 of the fteam setting, and the addresses
    // from fields A1 to A4 of srv.
    add("favourite team", LeagueSession::settingQuery("fteam", "A1"));
    add("favourite team index", LeagueSession::settingQuery("fteam", "A2"));
    for (const char* field : {"A1", "A2", "A3", "A4"})
        add(std::string("address ") + field, LeagueSession::settingQuery("srv", field));
    add("settings", LeagueSession::allSettingsQuery());
    add("theme row", SettingsQueries::themeRow());
    add("address row", SettingsQueries::addressRow());
}

// The detail windows, the players, teams and games tabs.
void addViewTexts(const SeasonContext& s, const QuerySubjects& x, const Add& add)
{
    add("player table", PlayerQueries::playerTable(s.SeasonPlayerTable));
    add("profile biography", ProfileQueries::biography(x.player));
    add("team key", ProfileQueries::teamKey(x.team));
    add("profile season lines", ProfileQueries::seasonLines(s.SeasonPlayerTable, x.player));
    add("profile game log", ProfileQueries::gameLog(s.SeasonPlayerTable, s.SeasonTeamTable, x.player));
    // x.game and x.lastGame serve as the lower and upper keys of the last-games range.
    add("profile last games", ProfileQueries::lastGames(s.SeasonPlayerTable, x.player, x.game, x.lastGame));
    add("box score header", BoxScoreQueries::header(x.game));
    // The box score uses x.digits with the subjects' home and team. The players and totals texts
    // are then added once per side, tagged home or away.
    add("box score quarters", BoxScoreQueries::quarters(x.digits, x.game, x.home, x.team));
    for (BoxScoreQueries::Side side : {BoxScoreQueries::Side::Home, BoxScoreQueries::Side::Away}) {
        const std::string tag = side == BoxScoreQueries::Side::Home ? " home" : " away";
        add("box score players" + tag, BoxScoreQueries::players(x.digits, x.game, x.home, side));
        add("box score totals" + tag, BoxScoreQueries::totals(x.digits, x.game, x.home, side));
    }
    add("roster current", RosterQueries::roster(s.SeasonPlayerTable, x.team, RosterQueries::Kind::Current));
    add("roster history", RosterQueries::roster(s.SeasonPlayerTable, x.team, RosterQueries::Kind::History));
    // 1 and 0 stand for east and west throughout, as the names given to these texts show.
    add("standings playoff table", RosterQueries::playoffTable(1));
    add("standings east", RosterQueries::standings(s.SeasonTeamTable, 1));
    add("standings west", RosterQueries::standings(s.SeasonTeamTable, 0));
    add("standings games east", StandingsQueries::teamGames(s.SeasonTeamTable, 1));
    add("standings games west", StandingsQueries::teamGames(s.SeasonTeamTable, 0));
    add("calendar", GameQueries::calendar(s.SeasonIndex));
    // An empty team gives the calendar of every team; the next line gives x.team's.
    add("calendar all", GameQueries::calendarForTeam(s.SeasonIndex, ""));
    add("calendar team", GameQueries::calendarForTeam(s.SeasonIndex, x.team));
    add("season results", GameQueries::seasonResults(s.SeasonIndex, s.SeasonTeamTable));
    add("head-to-head", GameQueries::headToHead(s.SeasonIndex, s.SeasonTeamTable, x.home, x.team));
    add("team games", GameQueries::teamGames(s.SeasonIndex, s.SeasonTeamTable, x.team));
    add("latest season", GameQueries::latestSeason());
    // One day-list text for each step: open, previous and next, all from x.day.
    add("day list open", GameQueries::dayList(x.day, GameQueries::DayStep::Open));
    add("day list prev", GameQueries::dayList(x.day, GameQueries::DayStep::Prev));
    add("day list next", GameQueries::dayList(x.day, GameQueries::DayStep::Next));
}

// The fantasy tab: its league's teams, the rating's main query with every base, arena, period
// and restriction.
void addFantasyTexts(const SeasonContext& s, const QuerySubjects& x, const Add& add)
{
    add("fantasy league team players", FantasyTeamQueries::leagueTeamPlayers(s, x.team));
    // The team rows take x.team with a bracketed league prefix in front of it.
    add("fantasy team rows", FantasyTeamQueries::teamRows(QStringLiteral("[NBA]") + x.team));
    add("fantasy player lookup", FantasyTeamQueries::playerLookup(x.player));
    add("fantasy season bounds", fantasySeasonBounds(s));
    // One plan built from the default checks serves every fantasy text below, so all of them share
    // its categories.
    const FantasyPlan plan = fantasyPlan(fantasyDefaultChecks());
    add("fantasy league bounds", fantasyLeagueBounds(s, plan));
    std::array<FantasyBound, FantasyCategoryCount> bounds{};
    // Every category gets bounds of -2.5 and 3.5, so all the bounded texts share one range.
    for (auto& b : bounds) b = {-2.5, 3.5};
    const QDate first = x.day, last = x.lastDay;
    const std::pair<const char*, FantasyPeriod> periods[] = {
        {"none", FantasyPeriod::None},          {"season", FantasyPeriod::FullSeason},
        {"month", FantasyPeriod::LastMonth},    {"two weeks", FantasyPeriod::LastTwoWeeks},
        {"week", FantasyPeriod::LastWeek},      {"week of", FantasyPeriod::WeekIncluding},
        {"days", FantasyPeriod::LastDays},
    };
    // 3 bases × 3 arenas × 7 periods give 63 texts. Each is named by the base's and arena's enum
    // numbers and the period's name.
    for (FantasyBase base : {FantasyBase::PerMinute, FantasyBase::PerGame, FantasyBase::Summary}) {
        for (HomeAway arena : kArenas) {
            for (const auto& [periodName, period] : periods) {
                FantasyOptions options;
                options.base = base;
                options.arena = arena;
                options.periodClause = fantasyPeriodClause(period, first, last, x.today, 3);
                add("fantasy main base " + std::to_string(int(base)) + " arena " + std::to_string(int(arena))
                        + " period " + periodName,
                    fantasyMainQuery(s, plan, options, bounds));
            }
        }
    }
    {
        FantasyOptions options;
        // The player items wrap x.player and x.otherPlayer in their markers around an "[x]" item.
        // With a team, a two-game minimum and the condition rows, this one options set carries
        // every restriction at once.
        options.playerItems = QStringList{"A_!" + QString::number(x.player) + "!_", "[x]", "B_!" + QString::number(x.otherPlayer) + "!_"};
        options.team = x.team;
        options.minGames = 2;
        std::vector<FantasyCondition> conditions = fantasyConditionRows();
        conditions.pop_back();  // the performance condition is never enabled
        options.conditions = conditions;
        add("fantasy main all restrictions", fantasyMainQuery(s, plan, options, bounds));
        // The same options passed with std::nullopt instead of bounds give the unbounded form.
        add("fantasy main flat", fantasyMainQuery(s, plan, options, std::nullopt));
    }
    {
        FantasyOptions options;
        // Only the free-agent source is set here, so every other option keeps its default.
        options.freeAgentsOf = QStringLiteral("NBA");
        add("fantasy main free agents", fantasyMainQuery(s, plan, options, bounds));
    }
    // The pool a Z is measured against: every player's sums over the period, per arena.
    for (HomeAway arena : kArenas)
        add("fantasy pool totals arena " + std::to_string(int(arena)),
            FantasyPoolQueries::playerTotals(s, fantasyPeriodClause(FantasyPeriod::LastMonth, first, last, x.today, 3), arena));

}

// The bettor's filters of the line standings: each side of the spread, a spread range, the form,
// every situation of the previous game and of the opponent, and the spans of seasons, each with
// the three measures (the right table's conference filter on the spread) and a team's game list.
void addBettingTexts(const SeasonContext& s, const QuerySubjects& x, const Add& add)
{
    using K = StandingsFilter::Kind;
    // Each variant starts from default LineFilters and changes only what its lambda sets, so
    // filters it leaves alone keep their defaults.
    std::vector<std::pair<std::string, LineFilters>> variants;
    auto variant = [&](std::string name, auto change) {
        LineFilters filters;
        change(filters);
        variants.emplace_back(std::move(name), filters);
    };
    variant("favourite", [](LineFilters& f) { f.role = LineRole::Favourite; });
    variant("underdog", [](LineFilters& f) { f.role = LineRole::Underdog; });
    variant("spread range", [](LineFilters& f) { f.spread = SpreadRange{-7.5, 3}; });
    variant("last 5", [](LineFilters& f) { f.form = LineForm::Last5; });
    variant("last 10 away", [](LineFilters& f) {
        f.form = LineForm::Last10;
        f.homeAway = HomeAway::Away;
    });
    // The lambda captures situation by reference, but variant calls it at once, so each variant
    // gets the situation of its own loop turn.
    for (Situation situation : {Situation::AfterWin, Situation::AfterLoss, Situation::AfterCover,
                                Situation::AfterFailedCover, Situation::OwnConference, Situation::OwnDivision,
                                Situation::AboveHalf})
        variant("situation " + std::to_string(int(situation)), [&](LineFilters& f) { f.situation = situation; });
    variant("seasons last 3", [](LineFilters& f) { f.seasons = SeasonSpan::Last3; });
    variant("seasons all, underdog after a loss", [](LineFilters& f) {
        f.seasons = SeasonSpan::All;
        f.role = LineRole::Underdog;
        f.situation = Situation::AfterLoss;
    });
    variant("seasons all, last 5, quarter", [](LineFilters& f) {
        f.seasons = SeasonSpan::All;
        f.form = LineForm::Last5;
    });
    // Over several seasons each season's text is listed, by its table.
    auto addEach = [&](const std::string& name, const QList<QStringList>& texts, const LineFilters& filters) {
        // A single text is added under the plain name. Several texts are named one by one, the
        // k-th after the k-th team table that seasonSpanTables gives for the same span.
        if (texts.size() == 1) return add(name, texts.first());
        const QList<SeasonTables> tables = seasonSpanTables(s, filters.seasons);
        for (qsizetype k = 0; k < texts.size(); ++k) add(name + " " + tables[k].team.toStdString(), texts[k]);
    };
    for (const auto& [name, filters] : variants) {
        for (LineMeasure measure : {LineMeasure::WinLoss, LineMeasure::Spread, LineMeasure::Total}) {
            // Spread texts use the east filter and the others use all teams. Each variant so
            // yields three line-standings entries plus one game list for x.team.
            const StandingsFilter filter = measure == LineMeasure::Spread ? StandingsFilter{K::East, {}}
                                                                          : StandingsFilter{K::AllTeams, {}};
            addEach("line standings measure " + std::to_string(int(measure)) + " " + name,
                    lineStandingsTexts(s, measure, Segment::Game, filter, filters), filters);
        }
        addEach("standings game list " + name, standingsGameListTexts(s, x.team, Segment::Game, filters), filters);
    }
    // Only the season span is set. It feeds a first-quarter spread text over the west and a
    // second-half game list.
    LineFilters quarter;
    quarter.seasons = SeasonSpan::All;
    addEach("line standings quarter 1 all seasons",
            lineStandingsTexts(s, LineMeasure::Spread, Segment::Q1, {K::West, {}}, quarter), quarter);
    addEach("standings game list half 2 all seasons", standingsGameListTexts(s, x.team, Segment::Half2, quarter),
            quarter);
}

// The analytics tab: line standings, team and quarter figures, player statistics and charts.
void addAnalyticsTexts(const SeasonContext& s, const QuerySubjects& x, const Add& add)
{
    using K = StandingsFilter::Kind;
    // Four filters; the last one takes the conference of x.team.
    const std::pair<const char*, StandingsFilter> filters[] = {
        {"all", {K::AllTeams, {}}}, {"east", {K::East, {}}}, {"west", {K::West, {}}},
        {"team", {K::ConferenceOfTeam, x.team}}};
    // 3 measures × 7 segments × 3 arenas × 4 filters make 252 line-standings texts.
    for (LineMeasure measure : {LineMeasure::WinLoss, LineMeasure::Spread, LineMeasure::Total})
        for (Segment segment : kSegments)
            for (HomeAway arena : kArenas)
                for (const auto& [filterName, filter] : filters)
                    add("line standings measure " + std::to_string(int(measure)) + " segment "
                            + std::to_string(int(segment)) + " arena " + std::to_string(int(arena)) + " " + filterName,
                        lineStandings(s, measure, segment, arena, filter));
    // For each of the 7 segments and 3 arenas, one game list and one team chart for x.team.
    for (Segment segment : kSegments) {
        for (HomeAway arena : kArenas) {
            const std::string tag = " segment " + std::to_string(int(segment)) + " arena " + std::to_string(int(arena));
            add("standings game list" + tag, standingsGameList(s, x.team, segment, arena));
            add("team chart" + tag, teamChart(s, x.team, segment, arena));
        }
    }
    // The rest situations: the team's previous game the day before, or four days or more before.
    for (Situation rest : {Situation::NoRest, Situation::LongRest}) {
        // For each rest situation and arena: the three measures over all teams for the whole game,
        // plus x.team's game list.
        for (HomeAway arena : kArenas) {
            const std::string tag = " rest " + std::to_string(int(rest)) + " arena " + std::to_string(int(arena));
            for (LineMeasure measure : {LineMeasure::WinLoss, LineMeasure::Spread, LineMeasure::Total})
                add("line standings measure " + std::to_string(int(measure)) + tag,
                    lineStandings(s, measure, Segment::Game, arena, {K::AllTeams, {}}, rest));
            add("standings game list" + tag, standingsGameList(s, x.team, Segment::Game, arena, rest));
        }
    }
    // The betting variants are listed with the analytics texts, before the head-to-head over all
    // seasons.
    addBettingTexts(s, x, add);
    add("all-season head-to-head", allSeasonHeadToHead(s.AllSeasonTeamTables, x.home, x.team));
    for (HomeAway arena : kArenas) {
        const std::string tag = " arena " + std::to_string(int(arena));
        // Quarter analysis is added for all four combinations of halves and relative in each
        // arena; std::to_string of a bool writes 0 or 1 into the name.
        add("team averages" + tag, teamAverages(s, arena));
        for (bool halves : {false, true})
            for (bool relative : {false, true})
                add("quarter analysis halves " + std::to_string(halves) + " relative " + std::to_string(relative) + tag,
                    quarterAnalysis(s, halves, relative, arena));
        // An empty team lists every player of the league; the next line lists x.team's players
        // alone.
        add("player averages all" + tag, playerAverages(s, "", arena));
        add("player averages team" + tag, playerAverages(s, x.team, arena));
        add("player game log" + tag, playerGameLog(s, x.playerName, x.team, arena));
        // One season's single tables with x.player and no opponent, then the all-season table
        // lists with x.otherPlayer against x.otherTeam, so both kinds of table argument appear.
        add("player chart one season" + tag, playerChart(s.SeasonPlayerTable, s.SeasonTeamTable, x.player, "", arena));
        add("player chart all seasons" + tag,
            playerChart(s.AllSeasonPlayerTables, s.AllSeasonTeamTables, x.otherPlayer, x.otherTeam, arena));
    }
    add("chart player list", chartPlayerList(s, x.team));
    add("splits player list", splitsPlayerList(s));
    add("splits player id", splitsPlayerId(s, x.playerName, x.team));
    add("player split games", playerSplitGames(s, x.player));
}

// The fantasy schedule's weekly counter: its team list, the season's start, the games of a
// week at home and away, and the weeks' rows joined by Union.
void addWeeklyCounterTexts(const SeasonContext& s, const QuerySubjects& x, const Add& add)
{
    // The season number from the context feeds both the start-date text and the week texts.
    const QString number = WeeklyScheduleCounter::seasonNumber(s);
    add("weekly counter teams", WeeklyScheduleCounter::teamListText());
    add("weekly counter start", WeeklyScheduleCounter::startDateText(number));
    // The weeks count from the Monday that firstMonday derives from x.day.
    const QDate monday = WeeklyScheduleCounter::firstMonday(x.day);
    add("weekly counter home games", WeeklyScheduleCounter::weekGamesText(number, monday, true));
    add("weekly counter away games", WeeklyScheduleCounter::weekGamesText(number, monday, false));
    // The same fixed counts text fills every sample week.
    const QString counts = QStringLiteral("'1','0','2'");
    add("weekly counter one week", WeeklyScheduleCounter::weeksText({WeeklyScheduleCounter::weekLine(1, monday, counts)}));
    // 27 week lines, each starting seven days after the one before, are joined into one text.
    QList<QStringList> weeks;
    for (int w = 1; w <= 27; ++w)  // the weeks of a whole season
        weeks << WeeklyScheduleCounter::weekLine(w, monday.addDays(7 * (w - 1)), counts);
    add("weekly counter weeks", WeeklyScheduleCounter::weeksText(weeks));
}

// The refresh loader's reads.
void addRefreshTexts(const QuerySubjects& x, const Add& add)
{
    add("refresh games to load", RefreshQueries::gamesToLoad(x.today));
    // The game key goes in wrapped in a 64-bit Value.
    add("refresh game waiting", RefreshQueries::gameWaiting(Value(std::int64_t(x.game))));
}

// What the program writes: the favourite team, the settings, a game marked loaded.
void addWrites(const QuerySubjects& x, const Add& add)
{
    add("favourite team update", LeagueSession::favouriteTeamUpdate(x.team, 2));
    // saveTheme returns several texts, and each is added under a number counted from 1.
    const QList<QStringList> theme = SettingsQueries::saveTheme(QStringLiteral("Fusion"), 50, 40);
    for (int i = 0; i < theme.size(); ++i) add("theme save " + std::to_string(i + 1), theme[i]);
    // The sample addresses include one with an apostrophe, so the listed text shows how
    // saveAddresses puts such a value in.
    add("addresses save", SettingsQueries::saveAddresses({QStringLiteral("http://127.0.0.1/"), QStringLiteral("O'Brien")}));
    // Marking a game loaded uses the same Value-wrapped key as the refresh read above.
    add("refresh mark loaded", RefreshQueries::markLoaded(Value(std::int64_t(x.game))));
    // The Z pool's size: the old row out (none in a new league), the new one in.
    add("fantasy pool size save", FantasyPoolQueries::savePoolSize(156).last());
}

} // namespace

std::vector<QueryText> everyQueryText(const SeasonContext& season, const QuerySubjects& subjects)
{
    std::vector<QueryText> texts;
    QueryText::Kind kind = QueryText::Kind::Read;
    // The callback captures both texts and kind by reference, so each add uses the kind in force
    // at the time of the call.
    const Add add = [&](std::string name, QStringList lines) { texts.push_back({std::move(name), std::move(lines), kind}); };
    addSessionTexts(add);
    addViewTexts(season, subjects, add);
    addFantasyTexts(season, subjects, add);
    addAnalyticsTexts(season, subjects, add);
    addWeeklyCounterTexts(season, subjects, add);
    addRefreshTexts(subjects, add);
    // Everything added from here on is marked Write.
    kind = QueryText::Kind::Write;
    addWrites(subjects, add);
    return texts;
}

} // namespace zorvex
