/*
 * Turns the rows of a player's split-games query into games, groups them into named splits and
 * lays the splits out as a formatted table. gamesOf reads each row by the Field positions. split
 * sums every passing game into a Totals through totalsOf, with one predicate per split. table then
 * divides those sums per game or per 36 minutes and adds the shooting percentages. Month order,
 * days of rest and the last-five and last-ten splits all rely on the games coming oldest first.
 */
#include "models/PlayerSplits.h"

#include <QMap>

#include <algorithm>
#include <array>

namespace zorvex {

const QStringList PlayerSplits::kColumns{
    QStringLiteral("G"),   QStringLiteral("MIN"), QStringLiteral("PTS"), QStringLiteral("REB"), QStringLiteral("AST"),
    QStringLiteral("STL"), QStringLiteral("BLK"), QStringLiteral("TO"),  QStringLiteral("FG%"), QStringLiteral("3P%"),
    QStringLiteral("FT%"), QStringLiteral("eFG%"), QStringLiteral("TS%"),
};

namespace {

// Fields of the split games' query.
enum Field {
    // Field 0 of the query is not read; kDate starts at 1 and the rest follow in query order, so a
    // column added to the query must be added here at the same place.
    kDate = 1, kTeam, kHomeTeam, kOpponent, kOwnPoints, kOpponentPoints,
    kMins, kFgm, kFga, kTgm, kTga, kFtm, kFta, kReb, kAst, kStl, kBlk, kTo, kPts,
};

// The names are only marked for translation here; monthName passes them through tr, and kMonths[0]
// is the first month.
constexpr std::array<const char*, 12> kMonths{
    QT_TRANSLATE_NOOP("PlayerSplits", "Январь"),  QT_TRANSLATE_NOOP("PlayerSplits", "Февраль"),
    QT_TRANSLATE_NOOP("PlayerSplits", "Март"),    QT_TRANSLATE_NOOP("PlayerSplits", "Апрель"),
    QT_TRANSLATE_NOOP("PlayerSplits", "Май"),     QT_TRANSLATE_NOOP("PlayerSplits", "Июнь"),
    QT_TRANSLATE_NOOP("PlayerSplits", "Июль"),    QT_TRANSLATE_NOOP("PlayerSplits", "Август"),
    QT_TRANSLATE_NOOP("PlayerSplits", "Сентябрь"), QT_TRANSLATE_NOOP("PlayerSplits", "Октябрь"),
    QT_TRANSLATE_NOOP("PlayerSplits", "Ноябрь"),  QT_TRANSLATE_NOOP("PlayerSplits", "Декабрь"),
};

std::optional<double> percent(double made, double attempts)
{
    // No attempts, or a negative sum, gives no value rather than a division by zero, for example 0
    // of 0 free throws.
    if (attempts <= 0) return std::nullopt;
    return made / attempts * 100;
}

Value value(const std::optional<double>& v) { return v ? Value(*v) : Value(); }

int integer(const ResultSet& rows, int row, int field) { return int(rows.value(row, field).toInt()); }

// The totals of the games that pass.
template <typename Pass>
PlayerSplits::Totals totalsOf(const std::vector<PlayerSplits::Game>& games, Pass pass)
{
    PlayerSplits::Totals totals;
    // k is the game's index in the whole list, so a predicate can look at the previous game or at
    // the position from the end.
    for (std::size_t k = 0; k < games.size(); ++k)
        if (pass(k, games[k])) totals.add(games[k]);
    return totals;
}

} // namespace

void PlayerSplits::Totals::add(const Game& game)
{
    // Every game added counts once, even one with zero minutes.
    ++games;
    minutes += game.minutes;
    fgm += game.fgm;
    fga += game.fga;
    tgm += game.tgm;
    tga += game.tga;
    ftm += game.ftm;
    fta += game.fta;
    rebounds += game.rebounds;
    assists += game.assists;
    steals += game.steals;
    blocks += game.blocks;
    turnovers += game.turnovers;
    points += game.points;
}

std::optional<double> PlayerSplits::Totals::fieldGoals() const { return percent(fgm, fga); }
std::optional<double> PlayerSplits::Totals::threes() const { return percent(tgm, tga); }
std::optional<double> PlayerSplits::Totals::freeThrows() const { return percent(ftm, fta); }
// Example: 6 made of 12 with 2 threes gives (6 + 1) / 12 = 58.3.
std::optional<double> PlayerSplits::Totals::effectiveFieldGoals() const { return percent(fgm + 0.5 * tgm, fga); }
// Example: 20 points with 15 attempts and 5 free-throw attempts gives 20 / (2 x 17.2) = 58.1.
std::optional<double> PlayerSplits::Totals::trueShooting() const { return percent(points, 2 * (fga + 0.44 * fta)); }

QString PlayerSplits::monthName(int month)
{
    // A month outside 1 to 12 gives an empty name rather than reading past the table.
    if (month < 1 || month > 12) return {};
    return tr(kMonths[month - 1]);
}

std::vector<PlayerSplits::Game> PlayerSplits::gamesOf(const ResultSet& rows)
{
    std::vector<Game> games;
    for (int r = 0; r < rows.rowCount(); ++r) {
        Game g;
        g.date = rows.value(r, kDate).toDate();
        // The game counts as home when the player's team id equals the game's home team id.
        g.home = rows.value(r, kTeam).toInt() == rows.value(r, kHomeTeam).toInt();
        g.opponent = rows.value(r, kOpponent).toString();
        g.ownPoints = integer(rows, r, kOwnPoints);
        g.opponentPoints = integer(rows, r, kOpponentPoints);
        g.minutes = rows.value(r, kMins).toDouble();
        g.fgm = integer(rows, r, kFgm);
        g.fga = integer(rows, r, kFga);
        g.tgm = integer(rows, r, kTgm);
        g.tga = integer(rows, r, kTga);
        g.ftm = integer(rows, r, kFtm);
        g.fta = integer(rows, r, kFta);
        g.rebounds = integer(rows, r, kReb);
        g.assists = integer(rows, r, kAst);
        g.steals = integer(rows, r, kStl);
        g.blocks = integer(rows, r, kBlk);
        g.turnovers = integer(rows, r, kTo);
        g.points = integer(rows, r, kPts);
        games.push_back(g);
    }
    return games;
}

std::vector<PlayerSplits::Split> PlayerSplits::split(const std::vector<Game>& games)
{
    std::vector<Split> splits;
    // Each add sums the whole list once with its own predicate, so one game may count in many
    // splits.
    const auto add = [&](const QString& name, auto pass) { splits.push_back({name, totalsOf(games, pass)}); };
    add(tr("Всего"), [](std::size_t, const Game&) { return true; });
    add(tr("Дома"), [](std::size_t, const Game& g) { return g.home; });
    add(tr("В гостях"), [](std::size_t, const Game& g) { return !g.home; });
    add(tr("Победы"), [](std::size_t, const Game& g) { return g.ownPoints > g.opponentPoints; });
    add(tr("Поражения"), [](std::size_t, const Game& g) { return g.ownPoints < g.opponentPoints; });

    // The months in the order the games come (a season runs from autumn into the next year).
    std::vector<std::pair<int, int>> months;  // year, month
    for (const Game& g : games) {
        const std::pair<int, int> month{g.date.year(), g.date.month()};
        // Year and month are kept together, so the same month of two years gives two splits, kept
        // in order of first appearance.
        if (std::find(months.begin(), months.end(), month) == months.end()) months.push_back(month);
    }
    for (const auto& [year, month] : months)
        add(monthName(month), [year, month](std::size_t, const Game& g) {
            return g.date.year() == year && g.date.month() == month;
        });

    // Days of rest: the whole days between a game and his previous one.
    const auto rest = [&games](std::size_t k) -> qint64 {
        // The first game, and any game where either date is invalid, gives -1, which matches no
        // rest split.
        if (k == 0 || !games[k].date.isValid() || !games[k - 1].date.isValid()) return -1;
        // Example: a game on the 1st followed by one on the 3rd gives 2 - 1 = 1 day of rest; games
        // on consecutive days give 0.
        return games[k - 1].date.daysTo(games[k].date) - 1;
    };
    add(tr("0 дней отдыха"), [&](std::size_t k, const Game&) { return rest(k) == 0; });
    add(tr("1 день отдыха"), [&](std::size_t k, const Game&) { return rest(k) == 1; });
    add(tr("2+ дня отдыха"), [&](std::size_t k, const Game&) { return rest(k) >= 2; });

    const std::size_t count = games.size();
    // k + 5 >= count keeps the indices from count - 5 on: five games, or all of them when there
    // are fewer.
    add(tr("Последние 5"), [count](std::size_t k, const Game&) { return k + 5 >= count; });
    add(tr("Последние 10"), [count](std::size_t k, const Game&) { return k + 10 >= count; });

    QMap<QString, bool> opponents;  // by name
    // QMap keeps each opponent once and in key order, so the opponent splits come sorted by name.
    for (const Game& g : games) opponents.insert(g.opponent, true);
    for (const QString& opponent : opponents.keys())
        add(tr("vs %1").arg(opponent), [&opponent](std::size_t, const Game& g) { return g.opponent == opponent; });
    return splits;
}

ResultSet PlayerSplits::table(const std::vector<Split>& splits, bool per36)
{
    std::vector<std::vector<Value>> rows;
    for (const Split& s : splits) {
        const Totals& t = s.totals;
        std::vector<Value> row{Value(s.name), Value(t.games)};
        // The counting columns: per game, or per 36 of his minutes.
        const double divisor = per36 ? t.minutes / 36 : t.games;
        const auto rate = [divisor](double sum) { return divisor > 0 ? Value(sum / divisor) : Value(); };
        // Minutes stay per game even in the per-36 table.
        row.push_back(t.games > 0 ? Value(t.minutes / t.games) : Value());
        for (const int sum : {t.points, t.rebounds, t.assists, t.steals, t.blocks, t.turnovers}) row.push_back(rate(sum));
        for (const auto& p : {t.fieldGoals(), t.threes(), t.freeThrows(), t.effectiveFieldGoals(), t.trueShooting()})
            row.push_back(value(p));
        rows.push_back(std::move(row));
    }
    ResultSet result(QStringList{QStringLiteral("Split")} + kColumns, std::move(rows));
    // Field 1, the games, shows whole numbers; every column after it gets a tenth.
    result.setDisplayFormat(1, QStringLiteral("#0"));
    for (int f = 2; f < result.fieldCount(); ++f) result.setDisplayFormat(f, QStringLiteral("#0.0"));
    return result;
}

} // namespace zorvex
