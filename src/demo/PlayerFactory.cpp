/*
 * Creates invented players and ages them between seasons. create fills every player in a fixed
 * order: position flags, a birth date and a clamped skill, then name, body and tendencies. The
 * order matters because tendencies reads the flags and skill, and body reads the position. veteran
 * and rookie only choose the age and skill distributions before calling create. All draws use the
 * factory's own DemoRandom. boxNames_ lasts across calls, so box names stay unique among every
 * player this factory has made.
 */
#include "demo/PlayerFactory.h"

#include "demo/PlayerNames.h"

#include <algorithm>
#include <cmath>

namespace zorvex {

namespace {

// Tendencies of the five basic places: point guard .. centre.
struct Profile {
    // Per-game style rates of one place. tendencies averages the rows of every place a player
    // covers.
    double threeShare, twoPct, threePct, ftPct, ftRate, offReb, defReb, assist, steal, block, turnover, foul;
};
// Row i is read for flag bit i, the same order in which positionNeeded maps places to PG through
// C.
const Profile kBase[5] = {
    {0.42, 0.49, 0.365, 0.83, 0.24, 0.45, 1.6, 4.2, 1.30, 0.20, 1.50, 1.6},
    {0.45, 0.50, 0.370, 0.81, 0.23, 0.55, 1.8, 2.3, 1.20, 0.30, 1.10, 1.8},
    {0.38, 0.51, 0.355, 0.78, 0.25, 0.95, 2.6, 1.8, 1.10, 0.60, 1.00, 2.0},
    {0.26, 0.53, 0.340, 0.74, 0.28, 1.70, 3.6, 1.3, 0.90, 1.10, 0.95, 2.5},
    {0.06, 0.59, 0.300, 0.67, 0.34, 2.50, 4.6, 1.1, 0.80, 2.00, 1.00, 2.8},
};

// Height ranges (cm) of each code, men and women.
struct HeightRange {
    const char* code;
    int menLow, menHigh, womenLow, womenHigh;
};
const HeightRange kHeights[] = {
    {"PG", 183, 193, 175, 180}, {"SG", 190, 200, 178, 185}, {"SF", 198, 206, 183, 190},
    {"PF", 203, 211, 188, 193}, {"C", 208, 222, 193, 205},  {"G", 185, 196, 176, 183},
    {"GF", 195, 203, 180, 188}, {"F", 200, 208, 185, 191},  {"FC", 205, 215, 190, 198},
};

double clampTo(double v, double lo, double hi) { return std::min(hi, std::max(lo, v)); }

} // namespace

PlayerFactory::PlayerFactory(const LeagueRules& rules, DemoRandom random) : rules_(rules), random_(random) {}

const QVector<PositionCode>& PlayerFactory::positions()
{
    static const QVector<PositionCode> codes = {
        {QStringLiteral("PG"), PointGuard},
        {QStringLiteral("SG"), ShootingGuard},
        {QStringLiteral("SF"), SmallForward},
        {QStringLiteral("PF"), PowerForward},
        {QStringLiteral("C"), Center},
        {QStringLiteral("G"), PointGuard | ShootingGuard},
        {QStringLiteral("GF"), ShootingGuard | SmallForward},
        {QStringLiteral("F"), SmallForward | PowerForward},
        {QStringLiteral("FC"), PowerForward | Center},
    };
    return codes;
}

int PlayerFactory::flagsOf(const QString& code)
{
    for (const PositionCode& p : positions())
        if (p.code == code) return p.flags;
    return 0;
}

DemoPlayer PlayerFactory::create(const QString& position, const QDate& seasonStart, int age, double skill)
{
    DemoPlayer player;
    player.position = position;
    player.flags = flagsOf(position);
    // Going back age whole years and then up to 364 more days puts the birthday within the year
    // before that anniversary. The player is therefore age years old on seasonStart.
    player.born = seasonStart.addYears(-age).addDays(-random_.between(0, 364));
    player.skill = clampTo(skill, 18.0, 92.0);
    name(player);
    body(player);
    tendencies(player);
    return player;
}

DemoPlayer PlayerFactory::veteran(const QString& position, const QDate& seasonStart)
{
    // A draw of 36.2 rounds to 36 and is then clamped to 35.
    const int age = int(clampTo(std::floor(random_.normal(26.5, 4.0) + 0.5), 19, 35));
    // Players in their prime are a little better on average.
    const double prime = age >= 24 && age <= 31 ? 3.0 : 0.0;
    return create(position, seasonStart, age, random_.normal(49.0 + prime, 12.0));
}

DemoPlayer PlayerFactory::rookie(const QString& position, const QDate& seasonStart)
{
    return create(position, seasonStart, random_.between(19, 22), random_.normal(42.0, 10.0));
}

void PlayerFactory::age(DemoPlayer& player, const QDate& seasonStart)
{
    const int years = player.ageOn(seasonStart);
    double change;
    // A 25-year-old gains 1.5 points on average and a 33-year-old loses 2. The result is clamped
    // to the same 18..92 range that create uses.
    if (years < 23) change = random_.normal(3.0, 3.0);
    else if (years < 27) change = random_.normal(1.5, 2.5);
    else if (years < 31) change = random_.normal(0.0, 2.0);
    else if (years < 34) change = random_.normal(-2.0, 2.0);
    else change = random_.normal(-3.5, 2.5);
    player.skill = clampTo(player.skill + change, 18.0, 92.0);
}

QString PlayerFactory::positionNeeded(const QVector<const DemoPlayer*>& roster)
{
    int cover[5] = {0, 0, 0, 0, 0};
    for (const DemoPlayer* p : roster)
        for (int place = 0; place < 5; ++place)
            if (p->flags & (1 << place)) ++cover[place];
    // Only a strictly smaller count replaces lowest, so ties go to the earlier place, and an empty
    // roster asks for PG.
    int lowest = 0;
    for (int place = 1; place < 5; ++place)
        if (cover[place] < cover[lowest]) lowest = place;
    // Mostly the plain code of the thinnest place, sometimes a code that also covers a neighbour.
    static const char* plain[5] = {"PG", "SG", "SF", "PF", "C"};
    static const char* dual[5] = {"G", "G", "GF", "F", "FC"};
    // Three times in ten the code also covers a neighbouring place; PG and SG both map to G.
    return QString::fromLatin1(random_.chance(0.3) ? dual[lowest] : plain[lowest]);
}

void PlayerFactory::name(DemoPlayer& player)
{
    const QStringList& given = PlayerNames::givenNames(rules_.women);
    const QStringList& surnames = PlayerNames::surnames();
    for (int attempt = 0;; ++attempt) {
        const QString first = given.at(random_.below(int(given.size())));
        QString last = surnames.at(random_.below(int(surnames.size())));
        // After 200 clashes, a hyphenated second surname widens the pool of possible box names.
        if (attempt >= 200) last += QLatin1Char('-') + surnames.at(random_.below(int(surnames.size())));
        const QString box = first.left(1) + QLatin1Char('.') + last;
        // Uniqueness is checked on the initial plus surname, so two players who share both cannot
        // coexist, even with different given names.
        if (boxNames_.contains(box)) continue;
        boxNames_.insert(box);
        player.fullName = first + QLatin1Char(' ') + last;
        player.boxName = box;
        return;
    }
}

void PlayerFactory::body(DemoPlayer& player)
{
    for (const HeightRange& range : kHeights) {
        // An unmatched position code leaves the height untouched.
        if (player.position != QLatin1String(range.code)) continue;
        player.height = rules_.women ? random_.between(range.womenLow, range.womenHigh)
                                     : random_.between(range.menLow, range.menHigh);
    }
    double weight;
    // A 190 cm woman weighs 75 + 15*0.8 = 87 kg plus a non-negative extra. A 200 cm man weighs 95
    // kg plus noise in either direction. Both results are rounded and clamped to 75..130.
    if (rules_.women) weight = 75.0 + (player.height - 175) * 0.8 + std::fabs(random_.normal(0.0, 3.0));
    else weight = 0.95 * (player.height - 100) + random_.normal(0.0, 4.0);
    player.weight = int(clampTo(std::floor(weight + 0.5), 75.0, 130.0));
}

void PlayerFactory::tendencies(DemoPlayer& player)
{
    Profile mix{};
    int places = 0;
    for (int place = 0; place < 5; ++place) {
        if (!(player.flags & (1 << place))) continue;
        const Profile& b = kBase[place];
        // Code G covers two places, so its threeShare averages to (0.42+0.45)/2 = 0.435 before
        // noise is added.
        mix.threeShare += b.threeShare; mix.twoPct += b.twoPct; mix.threePct += b.threePct;
        mix.ftPct += b.ftPct; mix.ftRate += b.ftRate; mix.offReb += b.offReb; mix.defReb += b.defReb;
        mix.assist += b.assist; mix.steal += b.steal; mix.block += b.block; mix.turnover += b.turnover;
        mix.foul += b.foul;
        ++places;
    }
    // With no recognised place flag, n falls back to 1 instead of dividing by zero. The all-zero
    // mix then means the clamped rates hold little but noise, and the scaled ones drop to their
    // floors.
    const double n = places ? places : 1;
    const double level = (player.skill - 50.0) / 50.0; // about -0.6 .. +0.9
    player.threeShare = clampTo(mix.threeShare / n + random_.normal(0.0, 0.06), 0.01, 0.65);
    player.twoPct = clampTo(mix.twoPct / n + 0.05 * level + random_.normal(0.0, 0.025), 0.38, 0.68);
    player.threePct = clampTo(mix.threePct / n + 0.03 * level + random_.normal(0.0, 0.025), 0.22, 0.46);
    player.ftPct = clampTo(mix.ftPct / n + random_.normal(0.0, 0.06), 0.48, 0.95);
    player.ftRate = clampTo(mix.ftRate / n + 0.05 * level + random_.normal(0.0, 0.05), 0.08, 0.55);
    player.offReb = std::max(0.1, mix.offReb / n * random_.uniform(0.75, 1.3));
    player.defReb = std::max(0.3, mix.defReb / n * random_.uniform(0.8, 1.25));
    // Assists also grow with level: skill 75 (level 0.5) lifts them by a quarter.
    player.assist = std::max(0.3, mix.assist / n * random_.uniform(0.7, 1.4) * (1.0 + 0.5 * level));
    player.steal = std::max(0.2, mix.steal / n * random_.uniform(0.7, 1.4));
    player.block = std::max(0.05, mix.block / n * random_.uniform(0.6, 1.5));
    player.turnover = std::max(0.3, mix.turnover / n * random_.uniform(0.8, 1.25));
    player.foul = std::max(0.5, mix.foul / n * random_.uniform(0.8, 1.25));
}

} // namespace zorvex
