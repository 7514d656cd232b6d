// The two court diagrams of a roster: small rosters with every placement rule worked out by hand.
#include "teams/CourtPlacement.h"

#include <gtest/gtest.h>

using namespace zorvex;

namespace {

using Flags = std::array<int, 5>;
constexpr Flags PG{1, 0, 0, 0, 0};
constexpr Flags SG{0, 1, 0, 0, 0};
constexpr Flags SF{0, 0, 1, 0, 0};
constexpr Flags PF{0, 0, 0, 1, 0};
constexpr Flags C{0, 0, 0, 0, 1};
constexpr Flags G{1, 1, 0, 0, 0};

const QDate kDay(2008, 1, 9);

CourtPlayer player(const QString& text, double eff, Flags flags)
{
    return {text, eff, flags, QStringLiteral("190"), QStringLiteral("90"), QDate(1980, 1, 1)};
}

std::vector<QString> labels(const CourtPlacement::Result& r)
{
    std::vector<QString> out;
    for (const CourtPlace& p : r) out.push_back(p.label);
    return out;
}

struct Case {
    const char* name;
    std::vector<CourtPlayer> roster;
    std::vector<QString> expected;  // PG1 SG1 SF1 PF1 C1 PG2 SG2 SF2 PF2 C2
};

const QString E = QStringLiteral("empty[ 0]");

std::vector<Case> cases()
{
    return {
        // Ace holds places 1 and 2 after the fills; of Bo (place 1) and Cy (place 2) the pair
        // Cy + Ace on 1 (10 + 20) beats Bo + Ace on 2 (12 + 17): Cy takes place 2.
        {"guardOnBothPlacesGivesWayToTheBetterPair",
         {player("Ace [G] ", 20, G), player("Bo [PG] ", 12, PG), player("Cy [SG] ", 10, SG),
          player("Dan [SF] ", 9, SF), player("Ed [PF] ", 8, PF), player("Fox [C] ", 7, C)},
         {"Ace [G] [20]", "Cy [SG] [10]", "Dan [SF] [ 9]", "Ed [PF] [ 8]", "Fox [C] [ 7]", "Bo [PG] [12]", E, E, E,
          "empty[0]"}},
        // Same, with Cy at 8: Bo + Ace on 2 (12 + 17 = 29) beats 8 + 20: Bo takes place 1 and Ace
        // keeps place 2 with EFF - 3; Cy goes to the second court.
        {"guardOnBothPlacesKeepsTheSecondPlace",
         {player("Ace [G] ", 20, G), player("Bo [PG] ", 12, PG), player("Dan [SF] ", 9, SF),
          player("Cy [SG] ", 8, SG), player("Ed [PF] ", 7, PF), player("Fox [C] ", 6, C)},
         {"Bo [PG] [12]", "Ace [G] [17]", "Dan [SF] [ 9]", "Ed [PF] [ 7]", "Fox [C] [ 6]", E, "Cy [SG] [ 8]", E, E,
          "empty[0]"}},
        // A tie of the two pairs: Cy + Ace on 1 (9 + 20) equals Bo + Ace on 2 (12 + 17). Only a
        // larger total lets the second candidate in, so Bo, the first in roster order, takes
        // place 1; Ace keeps place 2 and Cy goes to the second court.
        {"tiedPairsGiveThePlaceToTheFirstCandidate",
         {player("Ace [G] ", 20, G), player("Bo [PG] ", 12, PG), player("Cy [SG] ", 9, SG),
          player("Dan [SF] ", 8, SF), player("Ed [PF] ", 7, PF), player("Fox [C] ", 6, C)},
         {"Bo [PG] [12]", "Ace [G] [17]", "Dan [SF] [ 8]", "Ed [PF] [ 7]", "Fox [C] [ 6]", E, "Cy [SG] [ 9]", E, E,
          "empty[0]"}},
        // A shooting guard of exactly EFF - 3 is not displaced by the guard's second place.
        {"equalValueDoesNotDisplace",
         {player("Ace [G] ", 20, G), player("Cy [SG] ", 17, SG)},
         {"Ace [G] [20]", "Cy [SG] [17]", E, E, E, E, E, E, E, "empty[0]"}},
        // Only one other guard: Ace stays on both places until the final clearing empties
        // place 1; Bo leads the second court.
        {"oneOtherGuardLeavesPlaceOneToTheClearing",
         {player("Ace [G] ", 20, G), player("Bo [PG] ", 12, PG), player("Dan [SF] ", 9, SF),
          player("Ed [PF] ", 8, PF), player("Fox [C] ", 7, C)},
         {"empty[0]", "Ace [G] [17]", "Dan [SF] [ 9]", "Ed [PF] [ 8]", "Fox [C] [ 7]", "Bo [PG] [12]", E, E, E,
          "empty[0]"}},
        // The second court's last pass: Gus stands on places 1 and 2, Hal is the only other
        // guard left and takes place 2 with his EFF.
        {"secondCourtLastPassTakesTheOnlyGuardLeft",
         {player("P1 [PG] ", 30, PG), player("P2 [SG] ", 29, SG), player("P3 [SF] ", 28, SF),
          player("P4 [PF] ", 27, PF), player("P5 [C] ", 26, C), player("Gus [G] ", 20, G),
          player("Hal [SG] ", 10, SG)},
         {"P1 [PG] [30]", "P2 [SG] [29]", "P3 [SF] [28]", "P4 [PF] [27]", "P5 [C] [26]", "Gus [G] [20]",
          "Hal [SG] [10]", E, E, "empty[0]"}},
        // Names of 18 characters and more are cut to their first word; 17 stay whole.
        {"longNamesAreCut",
         {player("Bartholomew [PF-C] ", 9, PF), player("Bartholomew [SF] ", 8, SF),
          player("Maximilian Rex [C] ", 12, C)},
         {"empty[0]", E, "Bartholomew [SF] [ 8]", "Bartholomew[ 9]", "Maximilian[12]", E, E, E, E, "empty[0]"}},
        // EFF rounds half to even; a negative value still takes an empty place.
        {"valuesRoundHalfToEven",
         {player("Al [PG] ", 2.5, PG), player("Bi [SG] ", 3.5, SG), player("Ci [SF] ", -1.2, SF)},
         {"Al [PG] [2]", "Bi [SG] [ 4]", "Ci [SF] [-1]", E, E, E, E, E, E, "empty[0]"}},
        // No players at all: every place empty.
        {"emptyRoster", {}, {"empty[0]", E, E, E, E, E, E, E, E, "empty[0]"}},
    };
}

} // namespace

TEST(CourtPlacementTest, placesEveryRosterOfTheTable)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(labels(CourtPlacement::place(c.roster, kDay)), c.expected);
    }
}

TEST(CourtPlacementTest, placeValuesAndTextsOfFewerThanTenPlayers)
{
    const auto r = CourtPlacement::place({player("Ace [G] ", 20, G), player("Bo [PG] ", 12, PG)}, kDay);
    // Ace stays on places 1 and 2 (no second guard to compare), so Bo leads the second unit.
    EXPECT_EQ(r[5].text, QString("Bo [PG] "));
    EXPECT_EQ(r[5].value, 12);
    for (int i = 6; i < CourtPlacement::kPlaces; ++i) {
        EXPECT_EQ(r[i].text, QString("empty")) << i;
        EXPECT_EQ(r[i].value, 0) << i;
        EXPECT_TRUE(r[i].info.isEmpty()) << i;
    }
}

TEST(CourtPlacementTest, infoLabelsShowHeightWeightAndAgeButNotForValueZero)
{
    CourtPlayer ace{"Ace [PG] ", 15, PG, "201", "99", QDate(1977, 1, 15)};
    CourtPlayer zero{"Zed [C] ", 0.4, C, "210", "120", QDate(1980, 1, 1)};
    CourtPlayer young{"Yul [SF] ", 6, SF, "198", "95", QDate(1977, 1, 17)};
    const auto r = CourtPlacement::place({ace, young, zero}, kDay);
    // 31 years of 365 days have passed since 1977-01-15, though the birthday is still ahead.
    EXPECT_EQ(r[0].info, QString("201cm:99kg<31>"));
    EXPECT_EQ(r[2].info, QString("198cm:95kg<30>"));
    EXPECT_EQ(r[4].text, QString("Zed [C] "));
    EXPECT_EQ(r[4].label, QString("Zed [C] [ 0]"));
    EXPECT_TRUE(r[4].info.isEmpty());
}

TEST(CourtPlacementTest, onlyTheFirstTwentyFivePlayersTakePart)
{
    std::vector<CourtPlayer> roster;
    for (int i = 0; i < 25; ++i) roster.push_back(player(QString("P%1 [PG] ").arg(i), 10, PG));
    roster.push_back(player("Late [C] ", 50, C));
    const auto r = CourtPlacement::place(roster, kDay);
    EXPECT_EQ(r[4].text, QString("empty"));
    EXPECT_EQ(r[0].text, QString("P0 [PG] "));
    EXPECT_EQ(r[5].text, QString("P1 [PG] "));
}

TEST(CourtPlacementTest, mainAndSecondPlaceFromTheFlags)
{
    struct Row {
        Flags flags;
        int main, second;
    };
    const Row rows[] = {
        {PG, 1, 1}, {G, 1, 2}, {{0, 1, 0, 1, 1}, 2, 5}, {{0, 0, 1, 1, 0}, 3, 4}, {C, 5, 5}, {{0, 0, 0, 0, 0}, 0, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CourtPlacement::mainPlace(row.flags), row.main);
        EXPECT_EQ(CourtPlacement::secondPlace(row.flags), row.second);
    }
}

TEST(CourtPlacementTest, ageCountsWholeYearsOf365Days)
{
    EXPECT_EQ(CourtPlacement::age(QDate(1977, 1, 15), kDay), 31);
    EXPECT_EQ(CourtPlacement::age(QDate(1977, 1, 16), kDay), 31);
    EXPECT_EQ(CourtPlacement::age(QDate(1977, 1, 17), kDay), 30);
    EXPECT_EQ(CourtPlacement::age(QDate(), kDay), 0);
}

TEST(CourtPlacementTest, nameLabels)
{
    EXPECT_EQ(CourtPlacement::nameLabel("A.Archer [PG] ", 5, true), QString("A.Archer [PG] [ 5]"));
    EXPECT_EQ(CourtPlacement::nameLabel("A.Archer [PG] ", 5, false), QString("A.Archer [PG] [5]"));
    EXPECT_EQ(CourtPlacement::nameLabel("Bartholomew [SF] ", 12, true), QString("Bartholomew [SF] [12]"));
    EXPECT_EQ(CourtPlacement::nameLabel("Bartholomew [PF] x", 12, true), QString("Bartholomew[12]"));
    // A long text without a blank stays whole.
    EXPECT_EQ(CourtPlacement::nameLabel("Abcdefghijklmnopqrst", 7, true), QString("Abcdefghijklmnopqrst[ 7]"));
    const QStringList names{"PG1", "SG1", "SF1", "PF1", "C1", "PG2", "SG2", "SF2", "PF2", "C2"};
    for (int i = 0; i < CourtPlacement::kPlaces; ++i) EXPECT_EQ(CourtPlacement::labelName(i), names[i]);
}
