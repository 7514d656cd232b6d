// The order in which a calendar click activates the teams in the views that take part.
#include "app/TeamActivation.h"

#include <gtest/gtest.h>

using namespace zorvex;
using Stage = TeamActivation::Stage;

TEST(TeamActivation, StepsRunInStageOrderWhateverTheOrderOfAdding)
{
    TeamActivation activation;
    QStringList ran;
    // Each step records its name and ignores the Game it is handed.
    auto step = [&ran](const char* name) { return [&ran, name](TeamActivation::Game&) { ran << name; }; };
    activation.add(Stage::LineStandings, "Button100", step("Button100"));
    activation.add(Stage::PlayerChartTeam, "PlCHEX", step("PlCHEX"));
    activation.add(Stage::GamesSelectors, "games", step("games"));
    activation.add(Stage::LineStandingsFilters, "ComboBoxEx11/12", step("ComboBoxEx11/12"));
    activation.add(Stage::PlayerStatsTeam, "PlSTEX", step("PlSTEX"));
    activation.add(Stage::LineStandingsTeams, "ComboBoxEx9/10", step("ComboBoxEx9/10"));
    activation.add(Stage::PlayerChartOpponent, "ComboBoxEx8", step("ComboBoxEx8"));
    // This is the stage order; the order of adding above differs from it at almost every place.
    const QStringList expected{"games",          "PlSTEX",          "PlCHEX",   "ComboBoxEx8",
                               "ComboBoxEx9/10", "ComboBoxEx11/12", "Button100"};
    // order() already gives the stage order before anything has run.
    EXPECT_EQ(activation.order(), expected);
    activation.run("Boston", "Denver");
    EXPECT_EQ(ran, expected);
}

TEST(TeamActivation, LaterStepsSeeTheGameAndTheIndexesOfEarlierOnes)
{
    TeamActivation activation;
    TeamActivation::Game seen;
    // The lines step is added first, but its stage comes after the games selectors. So when it
    // runs, it sees the indexes that the games step wrote into the shared Game.
    activation.add(Stage::LineStandingsTeams, "lines", [&seen](TeamActivation::Game& g) { seen = g; });
    activation.add(Stage::GamesSelectors, "games", [](TeamActivation::Game& g) {
        g.clickedIndex = 3;
        g.opponentIndex = 5;
    });
    // run puts its two team names into the Game as clicked and opponent.
    activation.run("Utah", "Boston");
    EXPECT_EQ(seen.clicked, "Utah");
    EXPECT_EQ(seen.opponent, "Boston");
    EXPECT_EQ(seen.clickedIndex, 3);
    EXPECT_EQ(seen.opponentIndex, 5);
}

TEST(TeamActivation, StepsOfOneStageKeepTheirOrder)
{
    TeamActivation activation;
    QStringList ran;
    // Two steps of the same stage run in the order they were added.
    activation.add(Stage::PlayerStatsTeam, "first", [&ran](TeamActivation::Game&) { ran << "first"; });
    activation.add(Stage::PlayerStatsTeam, "second", [&ran](TeamActivation::Game&) { ran << "second"; });
    activation.run("A", "B");
    EXPECT_EQ(ran, (QStringList{"first", "second"}));
}
