/*
 * Checks the app's small ordering and parsing pieces without a window. The season reload chain
 * runs its steps by stage rather than by joining order, reports progress that ends at 100, and
 * lets a step's exception escape. The panel toggle flips between a shown and a hidden position.
 * The option parser either fills AppOptions or refuses the arguments with an error text, and it
 * stops at help or version.
 */
#include "program/AppOptions.h"
#include "app/PanelToggle.h"
#include "app/SeasonReloadChain.h"

#include <gtest/gtest.h>

using namespace zorvex;

TEST(SeasonReloadChain, RunsViewsInTheReloadOrderWhateverTheOrderTheyJoined)
{
    SeasonReloadChain chain;
    QStringList ran;
    // Each step records its name in ran, so ran shows the real run order; ran is captured by
    // reference and must outlive the run.
    auto step = [&ran](const char* name) { return [&ran, name] { ran << name; }; };
    chain.add(ReloadStage::Standings, "standings", step("standings"));
    chain.add(ReloadStage::Players, "players", step("players"));
    chain.add(ReloadStage::FavouriteRoster, "roster", step("roster"));
    chain.add(ReloadStage::Calendar, "calendar", step("calendar"));
    chain.add(ReloadStage::Results, "results", step("results"));
    chain.add(ReloadStage::CalendarPosition, "position", step("position"));
    std::vector<int> gauge;
    chain.run([&gauge](int p) { gauge.push_back(p); });
    EXPECT_EQ(ran, QStringList({"calendar", "players", "results", "standings", "position", "roster"}));
    // order() lists the same names the run produced, so the order can be read without running.
    EXPECT_EQ(chain.order(), ran);
    // Six steps give seven values and an empty chain gives only 100, so the last value is 100
    // whatever the chain holds.
    EXPECT_EQ(gauge, (std::vector<int>{10, 20, 60, 70, 80, 90, 100}));
}

TEST(SeasonReloadChain, AnEmptyChainStillEndsAtAHundred)
{
    SeasonReloadChain chain;
    std::vector<int> gauge;
    chain.run([&gauge](int p) { gauge.push_back(p); });
    EXPECT_EQ(gauge, std::vector<int>{100});
}

TEST(SeasonReloadChain, AFailingStepStopsTheChain)
{
    SeasonReloadChain chain;
    QStringList ran;
    // Players runs before Results in the reload order, so this throw comes before the results step
    // can run.
    chain.add(ReloadStage::Players, "players", [] { throw std::runtime_error("no table ps09"); });
    chain.add(ReloadStage::Results, "results", [&ran] { ran << "results"; });
    EXPECT_THROW(chain.run({}), std::runtime_error);
    EXPECT_TRUE(ran.isEmpty());
}

TEST(PanelToggle, ThePressedPanelAlternatesAndTheOtherHides)
{
    // Pressing a hidden panel gives the pressed panel its shown position and the other its hidden
    // one; pressing again from the shown position hides it.
    auto shown = PanelToggle::press(PanelToggle::kHiddenLeft);
    EXPECT_EQ(shown.pressed, 772);
    EXPECT_EQ(shown.other, -772);
    EXPECT_EQ(PanelToggle::press(shown.pressed).pressed, -772);
}

TEST(AppOptions, ParsesTheOptionsAndRefusesBadOnes)
{
    AppOptions o;
    QString error;
    // The --do text is split at "; " into separate actions.
    ASSERT_TRUE(AppOptions::parse({"--data-dir", "/tmp/x", "--league", "WNBA", "--today", "2026-12-12", "--screenshot",
                                   "s.png", "--tab", "2", "--do", "select ComboBases #0; dump DBGrid1"},
                                  o, error));
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.league, "WNBA");
    EXPECT_EQ(o.today, QDate(2026, 12, 12));
    EXPECT_EQ(o.screenshotTab, 2);
    EXPECT_EQ(o.actions, QStringList({"select ComboBases #0", "dump DBGrid1"}));
    EXPECT_TRUE(o.offscreen());

    // Refused: an unknown league, a date not in ISO form, a non-numeric tab, an option with no
    // value and an unknown option.
    const QStringList bad[] = {{"--league", "ABA"}, {"--today", "12.12.2026"}, {"--tab", "x"}, {"--data-dir"}, {"--frobnicate"}};
    for (const QStringList& args : bad) {
        // o and error are reused across cases, so each refusal must set a non-empty error itself.
        EXPECT_FALSE(AppOptions::parse(args, o, error)) << args.join(' ').toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(AppOptions, HelpAndVersionStopTheParse)
{
    struct Case {
        QStringList args;
        bool help;
        bool version;
    };
    const Case cases[] = {
        {{"--help"}, true, false},
        {{"-h"}, true, false},
        {{"--version"}, false, true},
        // Options before are read, options after are not checked: "--help" always gets the help.
        {{"--league", "WNBA", "--help", "--frobnicate"}, true, false},
        {{"--version", "--league", "ABA"}, false, true},
    };
    for (const Case& c : cases) {
        AppOptions o;
        QString error;
        // Help and version make parse succeed even when a later argument would be refused.
        EXPECT_TRUE(AppOptions::parse(c.args, o, error)) << c.args.join(' ').toStdString() << ": " << error.toStdString();
        EXPECT_EQ(o.help, c.help) << c.args.join(' ').toStdString();
        EXPECT_EQ(o.version, c.version) << c.args.join(' ').toStdString();
    }
}
