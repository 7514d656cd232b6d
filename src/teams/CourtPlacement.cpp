/*
 * Places up to 25 roster rows on two five-place courts. place() turns each row into a Player with
 * a rounded EFF and a main and second place taken from its flags. It fills court 1 from main
 * places at full EFF, then from second places at EFF-3, and resolves players left standing on two
 * neighbouring places. It builds court 2 the same way from the players not on court 1. It then
 * clears duplicates across all ten places and adds each place's info line and label text.
 */
#include "teams/CourtPlacement.h"

#include <cmath>
#include <functional>

namespace zorvex {

namespace {

// The text of an unfilled place; fill() replaces such a place whatever the new value is.
const QString kEmpty = QStringLiteral("empty");

// What a place holds: the roster text shown and the value it counts for there.
struct Entry {
    QString text;
    int value = 0;
};
using Court = std::array<Entry, 5>;

// main and second are place numbers 1..5, with 0 meaning no position is flagged.
struct Player {
    QString text;
    int eff = 0;
    int main = 0;
    int second = 0;
};

Court emptyCourt()
{
    Court court;
    for (Entry& e : court) e = {kEmpty, 0};
    return court;
}

bool holdsPlace(const Court& court, const QString& text)
{
    for (const Entry& e : court)
        if (e.text == text) return true;
    return false;
}

// A player takes a place when it is empty or holds a smaller value; equal values stay.
void fill(Court& court, const std::vector<const Player*>& players, bool bySecond)
{
    // Example: place 2 holds X at 9, and a player with EFF 12 and second place 2 comes in the
    // second-place pass at 12-3=9; 9 is not less than 9, so X stays.
    for (const Player* p : players) {
        const int place = bySecond ? p->second : p->main;
        // A place number of 0 means no position is flagged, and the place is skipped, so
        // court[place - 1] only sees indexes 0..4.
        if (place < 1) continue;
        const int value = bySecond ? p->eff - 3 : p->eff;
        Entry& e = court[place - 1];
        if (e.text == kEmpty || e.value < value) e = {p->text, value};
    }
}

// One player standing on two neighbouring places: of the first two other players whose main
// place is one of the two, the one that gives the pair the larger total takes his main place.
void splitDoubles(Court& court, const std::vector<const Player*>& players,
                  const std::function<bool(const Player&)>& eligible)
{
    // Compares each pair of neighbouring places, 1-2 through 4-5. One player holds both only when
    // fill() put him on one by main place and on the other by second place.
    for (int v = 1; v <= 4; ++v) {
        const QString doubled = court[v - 1].text;
        if (court[v].text != doubled) continue;
        std::vector<const Player*> candidates;
        for (const Player* p : players) {
            // The players are taken in roster order, so the first two found are the highest in the
            // roster.
            if ((p->main == v || p->main == v + 1) && p->text != doubled && eligible(*p)) candidates.push_back(p);
            if (candidates.size() == 2) break;
        }
        if (candidates.size() < 2) continue;
        const Player& a = *candidates[0];
        const Player& b = *candidates[1];
        // The place of the pair that is not x's main place; if a and b share a main place, both
        // give the same place.
        auto other = [v](const Player& x) { return x.main == v ? v + 1 : v; };
        // Example: D holds place 2 at 10 and place 3 at 7; a has main 2 and EFF 8, b has main 3
        // and EFF 6. b gives 6+10=16 and a gives 8+7=15, so b takes place 3. The updated court is
        // what the next pair sees.
        if (b.eff + court[other(b) - 1].value > court[other(a) - 1].value + a.eff)
            court[b.main - 1] = {b.text, b.eff};
        else
            court[a.main - 1] = {a.text, a.eff};
    }
}

} // namespace

int CourtPlacement::mainPlace(const std::array<int, 5>& flags)
{
    // Only a flag equal to exactly 1 counts; the lowest such position is the main place.
    for (int i = 0; i < 5; ++i)
        if (flags[i] == 1) return i + 1;
    return 0;
}

int CourtPlacement::secondPlace(const std::array<int, 5>& flags)
{
    const int main = mainPlace(flags);
    if (main == 0) return 0;
    // Example: flags {0,1,0,1,0} give main 2 and second 4; with one flag only, the second place is
    // the main place.
    for (int i = 4; i >= main; --i)
        if (flags[i] == 1) return i + 1;
    return main;
}

int CourtPlacement::value(double eff) { return int(std::nearbyint(eff)); }

int CourtPlacement::age(const QDate& born, const QDate& day)
{
    if (!born.isValid() || !day.isValid()) return 0;
    // Example: 3652 days / 365 = 10.005, which gives 10. A day before the birth date gives a
    // negative age.
    return int(std::floor(double(born.daysTo(day)) / 365.0));
}

QString CourtPlacement::labelName(int place)
{
    static const char* const names[5] = {"PG", "SG", "SF", "PF", "C"};
    // place runs 0..9. Example: 7 gives names[2] "SF" plus 7/5+1=2, so "SF2"; anything outside
    // that range gives an empty string.
    if (place < 0 || place >= kPlaces) return {};
    return QString::fromLatin1(names[place % 5]) + QString::number(place / 5 + 1);
}

QString CourtPlacement::nameLabel(const QString& text, int value, bool padValue)
{
    QString shown = text;
    // Example: "Alexander Smithson-Jones [PF]" is over 17 characters, so it shows as "Alexander".
    // A blank at index 0 also leaves the text whole.
    if (shown.size() > kLongName) {
        const int blank = shown.indexOf(QLatin1Char(' '));
        // A long text without a blank keeps its whole length rather than vanish.
        if (blank > 0) shown = shown.left(blank);
    }
    QString number = QString::number(value);
    // Example: a value of 5 shows as "[ 5]"; 12 stays "[12]".
    if (padValue) number = number.rightJustified(2, QLatin1Char(' '));
    return shown + QLatin1Char('[') + number + QLatin1Char(']');
}

CourtPlacement::Result CourtPlacement::place(const std::vector<CourtPlayer>& roster, const QDate& gamesDay)
{
    std::vector<Player> players;
    for (const CourtPlayer& row : roster) {
        // Rows after the 25th are ignored.
        if (int(players.size()) == kMaxPlayers) break;
        players.push_back({row.text, value(row.eff), mainPlace(row.flags), secondPlace(row.flags)});
    }
    std::vector<const Player*> all;
    // The pointers point into players, which is not changed from here on.
    for (const Player& p : players) all.push_back(&p);

    // Court 1: the first five.
    Court first = emptyCourt();
    fill(first, all, false);
    fill(first, all, true);
    // The first pass lets any player resolve a double. The second pass only takes players not yet
    // on court 1, and the lambda reads first as it stands at each call.
    splitDoubles(first, all, [](const Player&) { return true; });
    splitDoubles(first, all, [&first](const Player& p) { return !holdsPlace(first, p.text); });

    // Court 2: the players left off the first court.
    std::vector<const Player*> rest;
    for (const Player* p : all)
        if (!holdsPlace(first, p->text)) rest.push_back(p);
    Court second = emptyCourt();
    fill(second, rest, false);
    fill(second, rest, true);
    splitDoubles(second, rest, [](const Player&) { return true; });
    // Any double still left on court 2 takes the first remaining player whose main place is one of
    // the two. He gets his full EFF with no totals compared.
    for (int v = 1; v <= 4; ++v) {
        if (second[v - 1].text != second[v].text) continue;
        for (const Player* p : rest) {
            if ((p->main == v || p->main == v + 1) && !holdsPlace(first, p->text) && !holdsPlace(second, p->text)) {
                second[p->main - 1] = {p->text, p->eff};
                break;
            }
        }
    }

    Result result;
    for (int i = 0; i < kPlaces; ++i) {
        // Indexes 0..4 come from court 1 and 5..9 from court 2, matching labelName().
        const Entry& e = i < 5 ? first[i] : second[i - 5];
        result[i].text = e.text;
        result[i].value = e.value;
    }

    // A player standing on two places keeps the later one.
    for (int i = 0; i < kPlaces; ++i) {
        for (int j = 0; j < kPlaces; ++j) {
            if (j != i && result[j].text == result[i].text) {
                result[i].text = kEmpty;
                result[i].value = 0;
                break;
            }
        }
    }

    for (const CourtPlayer& row : roster) {
        for (CourtPlace& place : result) {
            // Places with value 0, including empty ones, get no info, and their info label stays
            // hidden. If two roster rows share a text, the later row's info is the one kept.
            if (place.text != row.text || place.value == 0) continue;
            place.info = row.height + QStringLiteral("cm:") + row.weight + QStringLiteral("kg<")
                + QString::number(age(row.born, gamesDay)) + QLatin1Char('>');
        }
    }
    for (int i = 0; i < kPlaces; ++i) {
        // Every label is padded to two digits except those of PG1 and C2.
        const bool pad = labelName(i) != QLatin1String("PG1") && labelName(i) != QLatin1String("C2");
        result[i].label = nameLabel(result[i].text, result[i].value, pad);
    }
    return result;
}

} // namespace zorvex
