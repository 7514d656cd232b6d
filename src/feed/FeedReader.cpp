/*
 * Turns the feed's JSON into the schedule, box score and odds structures by walking FeedFields
 * objects. The helpers in the unnamed namespace read a team reference, a bounded count, a shooting
 * line or a whole team box, and throw FeedError for values out of range. schedule and odds read
 * each game inside its own try, so a game's FeedError goes into refused with the game id and the
 * next game is still read. boxScore has no such catch, so one bad field refuses the whole box
 * score. Game ids are ten digits, and the third digit gives the kind.
 */
#include "feed/FeedReader.h"

#include "feed/FeedError.h"
#include "feed/FeedFields.h"

#include <QRegularExpression>
#include <cmath>

namespace zorvex {

namespace {

// The id field's name is a parameter, though every call here passes "teamId"; the other three
// fields are read under fixed names.
FeedTeamRef teamRef(const FeedFields& team, const char* idField)
{
    FeedTeamRef ref;
    ref.teamId = team.integer(QLatin1String(idField));
    ref.tricode = team.text(QStringLiteral("teamTricode"));
    ref.city = team.text(QStringLiteral("teamCity"));
    ref.name = team.text(QStringLiteral("teamName"));
    return ref;
}

// Reads a whole-number field and throws for values below 0 or above 100000, so a bad figure never
// reaches the league file; the message names the field's path and the value, such as -3.
int count(const FeedFields& f, const char* name)
{
    const qint64 v = f.integer(QLatin1String(name));
    if (v < 0 || v > 100000) throw FeedError(QStringLiteral("the field %1 is out of range (%2)").arg(f.pathOf(QLatin1String(name))).arg(v));
    return int(v);
}

// Reads the fourteen counts of a statistics object in this order; the first bad one throws, and
// the counts after it are not read.
FeedShooting shooting(const FeedFields& s)
{
    FeedShooting out;
    out.fgm = count(s, "fieldGoalsMade");
    out.fga = count(s, "fieldGoalsAttempted");
    out.tgm = count(s, "threePointersMade");
    out.tga = count(s, "threePointersAttempted");
    out.ftm = count(s, "freeThrowsMade");
    out.fta = count(s, "freeThrowsAttempted");
    out.oreb = count(s, "reboundsOffensive");
    out.treb = count(s, "reboundsTotal");
    out.ast = count(s, "assists");
    out.to = count(s, "turnovers");
    out.stl = count(s, "steals");
    out.blk = count(s, "blocks");
    out.pf = count(s, "foulsPersonal");
    out.points = count(s, "points");
    return out;
}

FeedTeamBox teamBox(const FeedFields& team)
{
    FeedTeamBox box;
    box.team = teamRef(team, "teamId");
    box.score = count(team, "score");
    // Periods 1 to 4 of type REGULAR fill quarters. OVERTIME, or REGULAR beyond 4, adds to
    // overtime, so overtimes of 10 and 8 points give 18. Any other type, or a REGULAR period below
    // 1, throws.
    for (const FeedFields& period : team.objects(QStringLiteral("periods"))) {
        const qint64 number = period.integer(QStringLiteral("period"));
        const QString type = period.text(QStringLiteral("periodType"));
        const int score = count(period, "score");
        if (type == QLatin1String("REGULAR") && number >= 1 && number <= 4) box.quarters[number - 1] = score;
        else if (type == QLatin1String("OVERTIME") || (type == QLatin1String("REGULAR") && number > 4)) box.overtime += score;
        else throw FeedError(QStringLiteral("the field %1 names no period (%2 %3)").arg(period.path(), type).arg(number));
    }
    box.stats = shooting(team.object(QStringLiteral("statistics")));
    for (const FeedFields& p : team.objects(QStringLiteral("players"))) {
        // Players without the played flag are skipped, so box.players holds only those who played.
        if (!p.flag(QStringLiteral("played"))) continue;
        FeedPlayerBox player;
        player.personId = p.integer(QStringLiteral("personId"));
        // An id of 0 or less throws, which refuses the whole box score.
        if (player.personId <= 0) throw FeedError(QStringLiteral("the field %1 is no player id").arg(p.pathOf(QStringLiteral("personId"))));
        player.firstName = p.text(QStringLiteral("firstName"));
        player.familyName = p.text(QStringLiteral("familyName"));
        // Jersey and position are optional; when the field is absent the member keeps its default.
        if (p.has(QStringLiteral("jerseyNum"))) player.jersey = p.text(QStringLiteral("jerseyNum"));
        if (p.has(QStringLiteral("position"))) player.position = p.text(QStringLiteral("position"));
        const FeedFields stats = p.object(QStringLiteral("statistics"));
        const QString duration = stats.text(QStringLiteral("minutes"));
        // An empty minutes text gives 0.0 (see minutes); a text that is not a duration throws.
        const std::optional<double> minutes = FeedReader::minutes(duration);
        if (!minutes)
            throw FeedError(QStringLiteral("the field %1 is no duration (%2)").arg(stats.pathOf(QStringLiteral("minutes")), duration));
        player.minutes = *minutes;
        player.stats = shooting(stats);
        box.players.push_back(player);
    }
    return box;
}

QString gameIdOf(const FeedFields& game)
{
    const QString id = game.text(QStringLiteral("gameId"));
    // Every id returned here passes isGameId.
    if (!FeedReader::isGameId(id)) throw FeedError(QStringLiteral("the field %1 is no game id (%2)").arg(game.pathOf(QStringLiteral("gameId")), id));
    return id;
}

// A line in tenths of a point.
int tenths(double points) { return int(std::lround(points * 10.0)); }

// The first book's value of a market's outcome of the given type.
std::optional<double> outcome(const FeedFields& market, const QString& type, const QString& field)
{
    // Books are searched in order, and within each book its outcomes. If the first book has no
    // outcome of the type, a later book's value is used. A value beyond ±1000 throws.
    for (const FeedFields& book : market.objects(QStringLiteral("books")))
        for (const FeedFields& o : book.objects(QStringLiteral("outcomes")))
            if (o.text(QStringLiteral("type")) == type) {
                const double v = o.number(field);
                if (std::fabs(v) > 1000) throw FeedError(QStringLiteral("the field %1 is out of range").arg(o.pathOf(field)));
                return v;
            }
    return std::nullopt;
}

} // namespace

bool FeedReader::isGameId(const QString& gameId)
{
    // The anchors make it match only the whole text: "0022600101" matches, while eight digits or a
    // trailing space do not.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{10}$"));
    return digits.match(gameId).hasMatch();
}

FeedGameKind FeedReader::kindOf(const QString& gameId)
{
    if (!isGameId(gameId)) return FeedGameKind::Other;
    // Index 2 is the third digit: "0022600101" has '2' there, so it is Regular.
    switch (gameId.at(2).unicode()) {
    case u'1': return FeedGameKind::Preseason;
    case u'2': return FeedGameKind::Regular;
    case u'3': return FeedGameKind::AllStar;
    case u'4': return FeedGameKind::Playoff;
    default: return FeedGameKind::Other;
    }
}

std::optional<double> FeedReader::minutes(const QString& duration)
{
    static const QRegularExpression iso(QStringLiteral("^PT(?:([0-9]{1,4})M)?(?:([0-9]{1,2}(?:\\.[0-9]+)?)S)?$"));
    // An empty duration counts as zero minutes rather than as no duration.
    if (duration.isEmpty()) return 0.0;
    const QRegularExpressionMatch m = iso.match(duration);
    // Both parts of the pattern are optional, so a bare "PT" matches and has to be refused on its
    // own.
    if (!m.hasMatch() || duration == QLatin1String("PT")) return std::nullopt;
    const double value = m.captured(1).toDouble() + m.captured(2).toDouble() / 60.0;
    return std::round(value * 100.0) / 100.0;
}

FeedSchedule FeedReader::schedule(const QByteArray& json)
{
    const FeedFields season = FeedFields::document(json, QStringLiteral("The schedule")).object(QStringLiteral("leagueSchedule"));
    FeedSchedule out;
    out.seasonYear = season.text(QStringLiteral("seasonYear"));
    // "2025-26" gives firstYear 2025 and crossesYear true; "2025" gives crossesYear false. A bad
    // season throws out of the whole call, not one game.
    static const QRegularExpression year(QStringLiteral("^([0-9]{4})(-[0-9]{2})?$"));
    const QRegularExpressionMatch m = year.match(out.seasonYear);
    if (!m.hasMatch())
        throw FeedError(QStringLiteral("the field %1 names no season (%2)").arg(season.pathOf(QStringLiteral("seasonYear")), out.seasonYear));
    out.firstYear = m.captured(1).toInt();
    out.crossesYear = !m.captured(2).isEmpty();

    for (const FeedFields& day : season.objects(QStringLiteral("gameDates"))) {
        for (const FeedFields& game : day.objects(QStringLiteral("games"))) {
            QString id;
            try {
                id = gameIdOf(game);
                FeedScheduleGame g;
                g.gameId = id;
                g.kind = kindOf(id);
                // Preseason, All-Star and other games are dropped silently and are not counted as
                // refused.
                if (g.kind != FeedGameKind::Regular && g.kind != FeedGameKind::Playoff) continue;
                g.status = int(game.integer(QStringLiteral("gameStatus")));
                if (g.status < 1 || g.status > 3)
                    throw FeedError(QStringLiteral("the field %1 is no game status (%2)").arg(game.pathOf(QStringLiteral("gameStatus"))).arg(g.status));
                const QString date = game.text(QStringLiteral("gameDateEst"));
                // Only the first ten characters are read as an ISO date, so any time after the
                // date is ignored.
                g.date = QDate::fromString(date.left(10), Qt::ISODate);
                if (!g.date.isValid())
                    throw FeedError(QStringLiteral("the field %1 is no date (%2)").arg(game.pathOf(QStringLiteral("gameDateEst")), date));
                if (game.has(QStringLiteral("postponedStatus")))
                    g.postponed = game.text(QStringLiteral("postponedStatus")) == QLatin1String("P");
                g.home = teamRef(game.object(QStringLiteral("homeTeam")), "teamId");
                g.away = teamRef(game.object(QStringLiteral("awayTeam")), "teamId");
                out.games.push_back(g);
            } catch (const FeedError& e) {
                // The message names the game by its id once the id was read, and otherwise by the
                // game object's path.
                out.refused << QStringLiteral("game %1 of the schedule: %2").arg(id.isEmpty() ? game.path() : id, e.message());
            }
        }
    }
    return out;
}

FeedBoxScore FeedReader::boxScore(const QByteArray& json)
{
    const FeedFields game = FeedFields::document(json, QStringLiteral("The box score")).object(QStringLiteral("game"));
    FeedBoxScore box;
    box.gameId = gameIdOf(game);
    box.status = int(game.integer(QStringLiteral("gameStatus")));
    // teams[0] is always the home team and teams[1] the away team.
    box.teams[0] = teamBox(game.object(QStringLiteral("homeTeam")));
    box.teams[1] = teamBox(game.object(QStringLiteral("awayTeam")));
    return box;
}

FeedOdds FeedReader::odds(const QByteArray& json)
{
    const FeedFields top = FeedFields::document(json, QStringLiteral("The odds"));
    FeedOdds out;
    for (const FeedFields& game : top.objects(QStringLiteral("games"))) {
        QString id;
        try {
            id = gameIdOf(game);
            FeedGameLine line;
            line.gameId = id;
            for (const FeedFields& market : game.objects(QStringLiteral("markets"))) {
                const QString name = market.text(QStringLiteral("name"));
                // Only the first spread market that yields a home outcome sets homeSpread; a later
                // one may still give it when an earlier market had none. Totals work the same way
                // under either market name.
                if (name == QLatin1String("spread") && !line.homeSpread) {
                    // Lines are kept in tenths: a spread of -5.5 is stored as -55.
                    if (const auto v = outcome(market, QStringLiteral("home"), QStringLiteral("spread"))) line.homeSpread = tenths(*v);
                } else if ((name == QLatin1String("total") || name == QLatin1String("totals")) && !line.total) {
                    if (const auto v = outcome(market, QStringLiteral("over"), QStringLiteral("total"))) line.total = tenths(*v);
                }
            }
            // A game without a spread is dropped without being refused, even when it has a total.
            if (line.homeSpread) out.games.push_back(line);
        } catch (const FeedError& e) {
            out.refused << QStringLiteral("game %1 of the odds: %2").arg(id.isEmpty() ? game.path() : id, e.message());
        }
    }
    return out;
}

} // namespace zorvex
