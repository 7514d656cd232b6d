#pragma once

#include "demo/DemoPlayer.h"
#include "demo/PlayerFactory.h"
#include "demo/TeamCatalog.h"

#include <vector>

namespace zorvex {

// A swap of two players between two teams on a day.
struct DemoTrade {
    QDate date;
    int playerA = 0, playerB = 0; // player keys
    int teamA = 0, teamB = 0;     // playerA leaves teamA for teamB, playerB the other way
    int numberA = 0, numberB = 0; // their jersey numbers before the trade
};

// Every player the league has had and the roster of each team, season after season:
// summers age the players, retire the old, move a few and bring in rookies; during a
// season teams trade.
class LeaguePopulation {
public:
    LeaguePopulation(const LeagueRules& rules, const QVector<DemoTeam>& teams, DemoRandom random, int firstKey);

    void startFirstSeason(const QDate& seasonStart);
    void startNextSeason(const QDate& seasonStart);
    // Swaps a player of one league team for a player of similar level of another.
    DemoTrade trade(const QDate& date);
    // An all-star squad for the team outside the league: the best player of every league team
    // but `opponent`, the best of them first, at most `count`. Each keeps his own team.
    std::vector<int> allStars(int opponent, int count) const;

    // Player keys of a team's current roster.
    const std::vector<int>& roster(int team) const { return rosters_.at(size_t(team)); }
    const DemoPlayer& player(int key) const { return players_.at(size_t(key - firstKey_)); }
    DemoPlayer& player(int key) { return players_.at(size_t(key - firstKey_)); }
    const std::vector<DemoPlayer>& players() const { return players_; }
    // A coaching and system edge of the team this season, in strength points.
    double teamFactor(int team) const { return factors_.at(size_t(team)); }
    const QVector<DemoTeam>& teams() const { return teams_; }

private:
    int add(DemoPlayer player, int team);
    void join(int key, int team);
    void leave(int key);
    void fill(int team, const QDate& seasonStart, bool rookies);
    void drawFactors();
    QVector<int> leagueTeams() const;
    QVector<const DemoPlayer*> rosterPlayers(int team) const;

    LeagueRules rules_;
    QVector<DemoTeam> teams_;
    DemoRandom random_;
    PlayerFactory factory_;
    int firstKey_;
    std::vector<DemoPlayer> players_;
    std::vector<std::vector<int>> rosters_;
    std::vector<double> factors_;
};

} // namespace zorvex
