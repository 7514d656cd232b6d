/*
 * Builds one demo league file by driving the population, the simulator, the line maker and the
 * file writer through every season in date order. build() opens the writer, writes the fixed
 * tables, runs each regular season (and its playoffs once the season is over), then writes
 * players, fantasy teams and settings, and last saves a refresh page per waiting game. Every
 * scheduled game passes through take(), which gives it the next key and uses stateOf() to decide
 * whether it is written, kept for a page or skipped. writer_ points at a live writer only inside
 * build(), so every other method must run from there.
 */
#include "demo/LeagueBuilder.h"

#include "data/SqlText.h"
#include "demo/DemoFeedSite.h"
#include "demo/DemoSite.h"
#include "demo/LeagueFileWriter.h"
#include "demo/RefreshPageWriter.h"
#include "demo/ScheduleMaker.h"

#include <QDir>
#include <algorithm>

namespace zorvex {

namespace {

// Key of the first player; later players get consecutive keys from here.
const int kFirstPlayerKey = 1001;
const int kWaitingDays = 3; // games of the last three days before today wait for the loader
// Upper bound of the guest's squad; side() also caps it at the league's roster size.
const int kAllStarSquad = 12;

QDate firstGameDay(const LeagueRules& rules, int year)
{
    // Three days per exhibition game plus three before opening day: with 4 exhibition games, 15
    // days before it.
    return rules.openingDay(year).addDays(-(3 * rules.exhibitionGames + 3));
}

} // namespace

// Each consumer draws from its own fork of random_ with its own number (population 1, games 2,
// fantasy 4, calendars 100 + year), and random_ itself is forked by the league name's hash.
LeagueBuilder::LeagueBuilder(const QString& league, const QDate& today, quint64 seed, int seasons)
    : rules_(LeagueRules::forLeague(league)), today_(today), seasons_(seasons),
      random_(DemoRandom(seed).fork(DemoRandom::hashText(league.toUtf8().constData()))), gameRandom_(random_.fork(2)),
      teams_(TeamCatalog::teams(league)), simulator_(rules_)
{
    population_ = std::make_unique<LeaguePopulation>(rules_, teams_, random_.fork(1), kFirstPlayerKey);
}

LeagueBuilder::~LeagueBuilder() = default;

// Steps back one year at a time while that year's first game day is still after today, so a date
// before this year's first game day gives last year's season.
int LeagueBuilder::newestSeasonYear(const LeagueRules& rules, const QDate& today)
{
    int year = today.year();
    while (firstGameDay(rules, year) > today) --year;
    return year;
}

DemoLeagueSummary LeagueBuilder::build(const QString& file, const QString& pagesFolder)
{
    // Reset so every build starts from an empty summary.
    summary_ = DemoLeagueSummary();
    summary_.league = rules_.league;
    summary_.file = file;
    summary_.pagesFolder = pagesFolder;

    // The writer lives only in this call; writer_ is cleared again before the pages are written.
    LeagueFileWriter writer(file);
    writer_ = &writer;
    writer.teams(teams_);
    writer.positions();

    lastYear_ = newestSeasonYear(rules_, today_);
    const int firstYear = lastYear_ - seasons_ + 1;
    // With seasons = 3 and newest year Y this plays Y-2, Y-1 and Y; only Y-2 creates rosters from
    // nothing.
    for (int year = firstYear; year <= lastYear_; ++year) regularSeason(year, year == firstYear);

    // Players, fantasy teams and settings are written before finish(), which commits and closes
    // the file.
    finishLeague();
    writer.finish();
    writer_ = nullptr;

    // Pages are made after the file is closed; they only need the kept records and statements.
    for (const WaitingGame& w : waiting_) {
        auto name = [this](int key) {
            for (const DemoTeam& t : teams_)
                if (t.key == key) return t.name;
            return QString();
        };
        // A team key not found in teams_ gives an empty name in the caption.
        const QString caption = QStringLiteral("%1 game %2, %3: %4 at %5")
                                    .arg(rules_.league)
                                    .arg(w.record.key)
                                    .arg(w.record.date.toString(Qt::ISODate), name(w.record.away), name(w.record.home));
        RefreshPageWriter::save(pagesFolder, w.record.key, RefreshPageWriter::page(w.record, w.statements, caption));
        summary_.pages << QDir(pagesFolder).filePath(QString::number(w.record.key) + QStringLiteral(".html"));
    }
    summary_.waitingGames = int(waiting_.size());
    return summary_;
}

void LeagueBuilder::regularSeason(int year, bool firstSeason)
{
    DemoRandom calendarRandom = random_.fork(100 + quint64(year));
    const std::vector<ScheduledGame> games = ScheduleMaker(rules_, teams_).season(year, calendarRandom);
    // Rosters and ages are set as of the first scheduled game, which includes exhibitions.
    if (firstSeason) population_->startFirstSeason(games.front().date);
    else population_->startNextSeason(games.front().date);

    const QDate opening = rules_.openingDay(year);
    const QDate lastDay = games.back().date;
    // A season whose last game is before today is complete and gets its playoffs; only an
    // unfinished newest season has waiting and future games.
    const bool finished = lastDay < today_;
    const bool newest = year == lastYear_ && !finished;

    ++seasonIndex_;
    writer_->season(seasonIndex_, rules_.seasonName(year), rules_.seasonShortName(year));
    summary_.newestSeason = rules_.seasonName(year);

    // Two trades on each of two days of the season (a fifth of the way in, and at the deadline);
    // in the season in progress only those already loaded, plus one on the first waiting day
    // that reaches the league through a refresh page.
    const qint64 span = opening.daysTo(lastDay);
    // Each date appears twice so two trades happen on it; with a span of 180 days the days fall 36
    // and 99 days after opening.
    std::vector<QDate> tradeDays = {opening.addDays(span / 5), opening.addDays(span / 5),
                                    opening.addDays(span * 11 / 20), opening.addDays(span * 11 / 20)};
    const QDate waitingFrom = today_.addDays(-kWaitingDays);
    QDate pendingTradeDay;
    if (newest) {
        // In the season in progress, trades on or after the first waiting day are dropped so every
        // remaining trade is already in the loaded data.
        tradeDays.erase(std::remove_if(tradeDays.begin(), tradeDays.end(), [&](const QDate& d) { return d >= waitingFrom; }),
                        tradeDays.end());
        // The pending trade goes on the first game day inside the waiting window [today - 3 days,
        // today); no such game means no pending trade.
        for (const ScheduledGame& g : games)
            if (g.date >= waitingFrom && g.date < today_) {
                pendingTradeDay = g.date;
                break;
            }
    }

    // Standings start empty each season and hold only league teams, so games of the guest team add
    // no row.
    standings_.clear();
    for (const DemoTeam& t : teams_)
        if (t.conference >= 0) standings_.push_back({t.key, t.conference, 0, 0, 0, 0});

    size_t nextTrade = 0;
    for (const ScheduledGame& game : games) {
        // All trades dated on or before a game's day happen before that game is played.
        while (nextTrade < tradeDays.size() && tradeDays[nextTrade] <= game.date)
            population_->trade(tradeDays[nextTrade++]);
        if (pendingTradeDay.isValid() && game.date >= pendingTradeDay) {
            // plb keeps the teams of before until the loader runs the page's statements.
            const DemoTrade deal = population_->trade(pendingTradeDay);
            // plb rows are written in finishLeague with these pre-trade teams and numbers; the
            // page's statements move the two players afterwards.
            plbOverride_[deal.playerA] = {deal.teamA, deal.numberA};
            plbOverride_[deal.playerB] = {deal.teamB, deal.numberB};
            pendingStatements_ << QStringLiteral("Update plb Set PTADR = %1 Where BADR = %2")
                                      .arg(SqlText::number(deal.teamB), SqlText::number(deal.playerA))
                               << QStringLiteral("Update plb Set PTADR = %1 Where BADR = %2")
                                      .arg(SqlText::number(deal.teamA), SqlText::number(deal.playerB));
            // Cleared so the pending trade happens only once.
            pendingTradeDay = QDate();
        }
        take(game, newest, false);
    }

    // Playoffs begin four days after the last regular game and only when the season is over.
    if (finished) playoffs(year, lastDay.addDays(4));
}

void LeagueBuilder::playoffs(int year, const QDate& firstDay)
{
    const bool newest = year == lastYear_;
    ++seasonIndex_;
    writer_->season(seasonIndex_, rules_.playoffsName(year), rules_.playoffsShortName(year));
    summary_.newestSeason = rules_.playoffsName(year);
    // mustPlay is true because the bracket needs each winner to go on, even for games dated after
    // today.
    PlayoffBracket(rules_).play(standings_, firstDay,
                                [&](const ScheduledGame& game) { return take(game, newest, true); });
}

LeagueBuilder::State LeagueBuilder::stateOf(const QDate& date, bool newestEntry) const
{
    // Every date of an older season counts as loaded; in the newest entry a date exactly three
    // days ago is already Waiting, today and later are Future.
    if (!newestEntry || date < today_.addDays(-kWaitingDays)) return State::Loaded;
    return date < today_ ? State::Waiting : State::Future;
}

TeamInGame LeagueBuilder::side(int team, int opponent) const
{
    TeamInGame side;
    side.team = team;
    side.factor = population_->teamFactor(team);
    // The team outside the league plays as an all-star game: the best of the other teams,
    // who keep their own teams in plb and play this game under the guest's name.
    const bool guest = std::any_of(teams_.begin(), teams_.end(),
                                   [team](const DemoTeam& t) { return t.key == team && t.conference < 0; });
    // A guest team fields the best player of each other league team, up to min(12, roster size).
    const std::vector<int> keys = guest ? population_->allStars(opponent, std::min(kAllStarSquad, rules_.rosterSize))
                                        : population_->roster(team);
    for (int key : keys) side.roster.push_back(&population_->player(key));
    return side;
}

int LeagueBuilder::take(const ScheduledGame& game, bool newestEntry, bool mustPlay)
{
    // Every scheduled game takes a key, played or not, so keys follow schedule order.
    const int key = ++lastKey_;
    const State state = stateOf(game.date, newestEntry);
    writer_->schedule(game, key, seasonIndex_, state == State::Loaded);
    ++summary_.games;
    if (state == State::Loaded) ++summary_.loadedGames;
    // An unplayed future game has no winner; 0 is returned.
    if (state == State::Future && !mustPlay) return 0;

    GameRecord record;
    record.key = key;
    record.season = seasonIndex_;
    record.date = game.date;
    record.home = game.home;
    record.away = game.away;
    const TeamInGame home = side(game.home, game.away), away = side(game.away, game.home);
    const GameExpectation expected = simulator_.expect(home, away);
    // The line is drawn from gameRandom_ before the game is played, so changing this order changes
    // every later result.
    lines_.make(expected, gameRandom_, record);
    if (game.kind == GameKind::Exhibition) record.hasLine = false; // nobody sets lines on exhibitions
    simulator_.play(home, away, expected, gameRandom_, record);

    // Only regular-season games count in the standings; a team not ahead of its opponent gets a
    // loss.
    if (game.kind == GameKind::Regular) {
        for (StandingRow& row : standings_) {
            for (int t = 0; t < 2; ++t) {
                if (row.team != record.teams[t].team) continue;
                const bool won = record.teams[t].final() > record.teams[1 - t].final();
                row.wins += won ? 1 : 0;
                row.losses += won ? 0 : 1;
                row.pointsFor += record.teams[t].final();
                row.pointsAgainst += record.teams[1 - t].final();
            }
        }
    }

    // Loaded games go into the file, waiting games only into pages, and future playoff games are
    // played for their winner but stored nowhere.
    if (state == State::Loaded) {
        writer_->game(record);
        summary_.playerRows += qint64(record.players.size());
    } else if (state == State::Waiting) {
        WaitingGame w;
        w.record = record;
        // Only the first waiting page carries statements.
        if (waiting_.empty()) {
            // The first waiting page also carries statements: the trade of the day, or in the
            // playoffs a corrected weight.
            if (pendingStatements_.isEmpty()) {
                const int player = record.players.front().player;
                const int weight = population_->player(player).weight;
                // The weight is moved by one, up when below 130 and down otherwise, so the
                // statement always changes the stored value.
                pendingStatements_ << QStringLiteral("Update plb Set BW = %1 Where BADR = %2")
                                          .arg(SqlText::number(weight < 130 ? weight + 1 : weight - 1),
                                               SqlText::number(player));
            }
            w.statements = pendingStatements_;
        }
        waiting_.push_back(w);
    }
    return record.winner();
}

void LeagueBuilder::finishLeague()
{
    // Each player is a copy, so the pre-trade team and number change only what is written, not the
    // population; inactive players are written too.
    for (DemoPlayer p : population_->players()) {
        int team = p.team;
        const auto before = plbOverride_.find(p.key);
        if (before != plbOverride_.end()) {
            team = before->second.first;
            p.number = before->second.second;
        }
        writer_->player(p, team);
        ++summary_.players;
    }

    // Two fantasy teams drawn from the better players of today's rosters, the last of each a reserve.
    DemoRandom fantasyRandom = random_.fork(4);
    // The fantasy pool is the 80 most skilled players on current league rosters, shuffled; each
    // team takes 8 to 10 in turn, and the second may come up short if the pool runs out.
    std::vector<int> pool;
    for (const DemoTeam& t : teams_)
        if (t.conference >= 0)
            for (int key : population_->roster(t.key)) pool.push_back(key);
    std::stable_sort(pool.begin(), pool.end(),
                     [this](int a, int b) { return population_->player(a).skill > population_->player(b).skill; });
    pool.resize(std::min<size_t>(pool.size(), 80));
    fantasyRandom.shuffle(pool);
    const QString names[2] = {QStringLiteral("[demo] Night Owls"), QStringLiteral("[demo] Fast Break")};
    size_t next = 0;
    for (int f = 0; f < 2; ++f) {
        const int size = fantasyRandom.between(8, 10);
        for (int i = 0; i < size && next < pool.size(); ++i) writer_->fantasy(names[f], pool[next++], i == size - 1);
    }

    // Settings: the portal list, the injury-report list, theme, favourite team, servers. The first
    // portal, the first injury report, the team pages and the photos are the demo's own pages.
    const bool women = rules_.women;
    const QString tag = women ? QStringLiteral("wnba") : QStringLiteral("nba");
    writer_->setting(QStringLiteral("portal"),
                     {DemoSite::portalAddress(rules_.league),
                      women ? QStringLiteral("https://www.wnba.com") : QStringLiteral("https://www.nba.com"),
                      QStringLiteral("https://www.espn.com/%1/").arg(tag),
                      women ? QStringLiteral("https://www.basketball-reference.com/wnba/")
                            : QStringLiteral("https://www.basketball-reference.com/"),
                      QStringLiteral("https://www.cbssports.com/%1/").arg(tag)},
                     1);
    writer_->setting(QStringLiteral("injury"),
                     {DemoSite::injuryAddress(rules_.league), QStringLiteral("https://www.espn.com/%1/injuries").arg(tag),
                      QStringLiteral("https://www.cbssports.com/%1/injuries/").arg(tag),
                      women ? QStringLiteral("https://www.rotowire.com/wnba/injury-report.php")
                            : QStringLiteral("https://www.rotowire.com/basketball/injury-report.php")},
                     1);
    writer_->setting(QStringLiteral("thm"), {QStringLiteral("BlueGauze (internal)"), QStringLiteral("50"), QStringLiteral("50")}, 0);
    const QString favourite = women ? QStringLiteral("New York") : QStringLiteral("LA Lakers");
    // Index of the favourite among league teams in catalogue order; if it is missing, the index
    // equals the number of league teams.
    int index = 0;
    for (const DemoTeam& t : teams_) {
        if (t.conference < 0) continue;
        if (t.name == favourite) break;
        ++index;
    }
    writer_->setting(QStringLiteral("fteam"), {favourite, QString::number(index)}, 0);
    writer_->setting(QStringLiteral("srv"),
                     {DemoSite::kServer, DemoSite::photoBase(), DemoSite::kServer + QStringLiteral("/fantasy"),
                      DemoSite::teamPagesBase(rules_.league), DemoFeedSite::address(rules_.league)},
                     0);
    // Counts both regular-season and playoff entries, as each has its own season index.
    summary_.seasons = seasonIndex_;
}

} // namespace zorvex
