/*
 * Writes a static JSON feed for a demo league from its league database. The feed has a schedule of
 * the newest regular season and its playoffs, a box-score file per game with loaded statistics,
 * and betting lines for today's games. write() walks each season's games in GKey order and builds
 * team objects from the TeamCatalog. It numbers game ids per kind and accumulates per-team margins
 * and league scoring from regular-season games, so today's lines use the games up to them in that
 * order. The feed folder is deleted first, so each run starts empty.
 */
#include "demo/DemoFeedSite.h"

#include "data/Connection.h"
#include "data/ResultSet.h"
#include "data/SqlText.h"
#include "demo/DemoSite.h"
#include "demo/LeagueRules.h"
#include "demo/TeamCatalog.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <cmath>
#include <stdexcept>

namespace zorvex {

namespace {

struct Season {
    int index = 0;
    int year = 0;
    bool playoffs = false;
};

// Writes compact JSON, replacing any earlier file; a failed open or write throws
// std::runtime_error.
void save(const QString& file, const QJsonObject& object)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(QJsonDocument(object).toJson(QJsonDocument::Compact)) < 0)
        throw std::runtime_error(QStringLiteral("Cannot write %1").arg(file).toStdString());
}

QString duration(double minutes)
{
    // Turns decimal minutes into an ISO 8601 duration with two-digit minutes and seconds to two
    // decimals: 34.5 gives PT34M30.00S, and 7.1 gives PT07M06.00S.
    const int whole = int(std::floor(minutes));
    const double seconds = std::round((minutes - whole) * 60.0 * 100.0) / 100.0;
    return QStringLiteral("PT%1M%2S").arg(whole, 2, 10, QLatin1Char('0')).arg(seconds, 5, 'f', 2, QLatin1Char('0'));
}

QJsonObject shooting(const ResultSet& rows, int r, int first, int points)
{
    // The 13 columns starting at first must come in this order; defensive rebounds are derived as
    // total minus offensive, that is column first + 7 minus column first + 6.
    static const char* names[] = {"fieldGoalsMade", "fieldGoalsAttempted", "threePointersMade", "threePointersAttempted",
                                  "freeThrowsMade", "freeThrowsAttempted", "reboundsOffensive", "reboundsTotal",
                                  "assists", "turnovers", "steals", "blocks", "foulsPersonal"};
    QJsonObject s;
    for (int i = 0; i < 13; ++i) s.insert(QLatin1String(names[i]), qint64(rows.value(r, first + i).toInt()));
    s.insert(QStringLiteral("reboundsDefensive"), qint64(rows.value(r, first + 7).toInt() - rows.value(r, first + 6).toInt()));
    s.insert(QStringLiteral("points"), points);
    return s;
}

} // namespace

QString DemoFeedSite::path(const QString& league) { return QStringLiteral("feed/") + DemoSite::leagueTag(league); }

QString DemoFeedSite::address(const QString& league) { return DemoSite::kServer + QLatin1Char('/') + path(league); }

int DemoFeedSite::write(const QString& dataRoot, const QString& league, const QString& leagueFile, const QDate& today)
{
    const LeagueRules rules = LeagueRules::forLeague(league);
    const QString folder = QDir(DemoSite::folder(dataRoot)).filePath(path(league));
    QDir(folder).removeRecursively();
    Connection read(leagueFile, Connection::Mode::ReadOnly);

    // The newest regular season and its playoffs.
    std::vector<Season> seasons;
    const ResultSet db2 = read.query(QStringLiteral("Select SInDEX, SNAME from db2 Order by SInDEX"));
    static const QRegularExpression yearOf(QStringLiteral("(\\d{4})"));
    // Each non-playoff season clears the list, so it ends holding the last regular season followed
    // by the playoff seasons after it.
    for (int r = 0; r < db2.rowCount(); ++r) {
        const QString name = db2.value(r, 1).toString();
        // year is the first four-digit number in the name, or 0 when there is none; a playoff
        // season is recognised by the name prefix alone.
        Season s{int(db2.value(r, 0).toInt()), yearOf.match(name).captured(1).toInt(), name.startsWith(QLatin1String("Playoffs"))};
        if (!s.playoffs) seasons.clear();
        seasons.push_back(s);
    }
    if (seasons.empty()) return 0;
    const int year = seasons.front().year;
    const QString leagueId = rules.women ? QStringLiteral("10") : QStringLiteral("00");
    const qint64 idBase = rules.women ? 1611661300 : 1610612700;

    QHash<int, QJsonObject> teams;
    QSet<int> outside;
    const QVector<DemoTeam> catalog = TeamCatalog::teams(league);
    for (const DemoTeam& t : catalog) {
        teams.insert(t.key, QJsonObject{{"teamId", idBase + t.key}, {"teamCity", t.name}, {"teamName", QString("")}, {"teamTricode", t.code}});
        // A team with a negative conference marks any game it plays as kind 3.
        if (t.conference < 0) outside.insert(t.key);
    }

    QMap<QDate, QJsonArray> days;
    QJsonArray odds;
    int files = 0;
    // Per-kind counters indexed 1 to 4, so each kind numbers its games from 1.
    int numbers[5] = {0, 0, 0, 0, 0};
    QHash<int, double> margin;  // points for less points against so far, per team, for today's lines
    QHash<int, int> played;
    double pointsSum = 0;
    int gamesPlayed = 0;
    for (const Season& season : seasons) {
        const QString ts = QStringLiteral("ts%1").arg(season.index, 2, 10, QLatin1Char('0'));
        const QString ps = QStringLiteral("ps%1").arg(season.index, 2, 10, QLatin1Char('0'));
        const ResultSet games = read.query(QStringList{"Select GKey, GDate, HTEAMADR, ATEAMADR, STD from sched",
                                                       "Where Season = " + SqlText::number(season.index), "Order by GKey"});
        for (int g = 0; g < games.rowCount(); ++g) {
            const qint64 key = games.value(g, 0).toInt();
            const QDate date = games.value(g, 1).toDate();
            const int home = int(games.value(g, 2).toInt()), away = int(games.value(g, 3).toInt());
            const bool loaded = games.value(g, 4).toInt() == 1;
            // Playoff games are kind 4, and regular-season games dated before the opening day are
            // kind 1; the rest are kind 2. Kind 3, for a game with an outside team, overrides all
            // of these.
            int kind = season.playoffs ? 4 : 2;
            if (!season.playoffs && date < rules.openingDay(year)) kind = 1;
            if (outside.contains(home) || outside.contains(away)) kind = 3;
            // The id is the league id, the kind, the year's last two digits and the per-kind count
            // in five digits: the third kind 2 game of 2023 with rules.women false is 0022300003.
            const QString id = leagueId + QString::number(kind) + QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0')) +
                               QStringLiteral("%1").arg(++numbers[kind], 5, 10, QLatin1Char('0'));
            // These are copies of the catalog objects, so the zero scores set below do not reach
            // the box scores.
            QJsonObject homeTeam = teams.value(home), awayTeam = teams.value(away);
            // Games dated before today get status 3 and the rest get 1, whether or not their
            // statistics are loaded.
            QJsonObject game{{"gameId", id}, {"gameStatus", date < today ? 3 : 1}, {"postponedStatus", "A"},
                             {"gameDateEst", date.toString(Qt::ISODate) + QStringLiteral("T00:00:00Z")}};

            // Only games with STD 1 are read from the season's ts and ps tables and get a
            // box-score file.
            if (loaded) {
                const ResultSet t = read.query(QStringList{
                    "Select STEAMADR, sQ1, sQ2, sQ3, sQ4, sOT, sFnl, SFGM, SFGA, STGM, STGA, SFTM, SFTA, sOReb, sTReb, sAst, STo, SStl, SBLk, SPf",
                    "from " + ts, "Where TGKEY = " + SqlText::number(key)});
                QJsonObject side[2];
                for (int r = 0; r < t.rowCount(); ++r) {
                    const int team = int(t.value(r, 0).toInt());
                    const int at = team == home ? 0 : 1;
                    QJsonObject box = teams.value(team);
                    box.insert("score", qint64(t.value(r, 6).toInt()));
                    QJsonArray periods;
                    for (int q = 0; q < 4; ++q) periods.append(QJsonObject{{"period", q + 1}, {"periodType", "REGULAR"}, {"score", qint64(t.value(r, 1 + q).toInt())}});
                    // All overtime points go into a single period 5.
                    if (t.value(r, 5).toInt() > 0) periods.append(QJsonObject{{"period", 5}, {"periodType", "OVERTIME"}, {"score", qint64(t.value(r, 5).toInt())}});
                    box.insert("periods", periods);
                    box.insert("statistics", shooting(t, r, 7, int(t.value(r, 6).toInt())));
                    const ResultSet p = read.query(QStringList{
                        "Select PADR, BPlayer, BNumber, BPS, PSB, Mins, FGM, FGA, TGM, TGA, FTM, FTA, OReb, TReb, Ast, To, Stl, Blk, Pf, Pts",
                        "from " + ps + ", plb", "Where PGKey = " + SqlText::number(key) + " And PTEAMADR = " + SqlText::number(team),
                        "And BADR = PADR Order by PSB"});
                    QJsonArray players;
                    for (int i = 0; i < p.rowCount(); ++i) {
                        const QString full = p.value(i, 1).toString();
                        // The name splits at its first space; a name without one yields the whole
                        // name as both parts, since left(-1) and mid(0) return all of it.
                        const qsizetype space = full.indexOf(QLatin1Char(' '));
                        QJsonObject stats = shooting(p, i, 6, int(p.value(i, 19).toInt()));
                        stats.insert("minutes", duration(p.value(i, 5).toDouble()));
                        QJsonObject player{{"personId", qint64(p.value(i, 0).toInt())}, {"firstName", full.left(space)},
                                           {"familyName", full.mid(space + 1)}, {"jerseyNum", QString::number(p.value(i, 2).toInt())},
                                           {"played", "1"}, {"statistics", stats}};
                        // Only places 1 to 5 get a position.
                        if (p.value(i, 4).toInt() <= 5) player.insert("position", p.value(i, 3).toString());
                        players.append(player);
                    }
                    box.insert("players", players);
                    side[at] = box;
                    if (kind == 2) {
                        // Each team adds twice its score, and the step below subtracts the
                        // combined score, leaving points for minus points against: 100 to 90 gives
                        // home +10 and away -10.
                        margin[team] += 2 * t.value(r, 6).toInt();
                        pointsSum += t.value(r, 6).toInt();
                    }
                }
                if (kind == 2) {
                    margin[home] -= t.value(0, 6).toInt() + t.value(1, 6).toInt();
                    margin[away] -= t.value(0, 6).toInt() + t.value(1, 6).toInt();
                    ++played[home];
                    ++played[away];
                    ++gamesPlayed;
                }
                save(QDir(folder).filePath(QStringLiteral("liveData/boxscore/boxscore_%1.json").arg(id)),
                     QJsonObject{{"game", QJsonObject{{"gameId", id}, {"gameStatus", 3}, {"homeTeam", side[0]}, {"awayTeam", side[1]}}}});
                ++files;
            }
            // Lines are written only for today's regular-season and playoff games, using the
            // margins and scoring gathered so far.
            if (date == today && kind != 3 && kind != 1) {
                // A line from the season so far: the difference of the teams' average margins, the home edge, half points.
                auto average = [&](int team) { return played.value(team) ? margin.value(team) / played.value(team) : 0.0; };
                // A stronger home side gives a more negative spread: averages of +4 and -1 with a
                // home edge of 2.5 give round(-7.5) = -8, then -7.5. The +0.5 always leaves a half
                // point.
                const double spread = std::round(-(average(home) - average(away) + rules.homeEdge)) + 0.5;
                // pointsSum counts both teams, so this is combined points per regular-season game,
                // falling back to twice rules.teamPoints when none is played. Games of 200 and 211
                // average 205.5, which rounds to 206 and becomes 206.5.
                const double total = std::round(gamesPlayed ? pointsSum / gamesPlayed : 2 * rules.teamPoints) + 0.5;
                auto market = [](const char* name, const char* type, const char* field, double value) {
                    return QJsonObject{{"name", name}, {"books", QJsonArray{QJsonObject{{"name", "Demo book"},
                        {"outcomes", QJsonArray{QJsonObject{{"type", type}, {field, QString::number(value, 'f', 1)}}}}}}}};
                };
                odds.append(QJsonObject{{"gameId", id}, {"homeTeamId", QString::number(idBase + home)},
                                        {"markets", QJsonArray{market("spread", "home", "spread", spread), market("totals", "over", "total", total)}}});
            }
            // The schedule carries zero scores for every game; results appear only in the box
            // scores.
            homeTeam.insert("score", 0);
            awayTeam.insert("score", 0);
            game.insert("homeTeam", homeTeam);
            game.insert("awayTeam", awayTeam);
            days[date].append(game);
        }
    }

    QJsonArray gameDates;
    // QMap keeps the days in date order.
    for (auto d = days.cbegin(); d != days.cend(); ++d)
        gameDates.append(QJsonObject{{"gameDate", d.key().toString(QStringLiteral("MM/dd/yyyy 00:00:00"))}, {"games", d.value()}});
    // A season that crosses the new year is written like 2023-24.
    const QString seasonYear = rules.seasonCrossesYear ? QStringLiteral("%1-%2").arg(year).arg((year + 1) % 100, 2, 10, QLatin1Char('0'))
                                                       : QString::number(year);
    save(QDir(folder).filePath(QStringLiteral("staticData/scheduleLeagueV2.json")),
         QJsonObject{{"leagueSchedule", QJsonObject{{"seasonYear", seasonYear}, {"leagueId", leagueId}, {"gameDates", gameDates}}}});
    save(QDir(folder).filePath(QStringLiteral("liveData/odds/odds_todaysGames.json")), QJsonObject{{"games", odds}});
    // The count is the box-score files plus the schedule and the odds file.
    return files + 2;
}

} // namespace zorvex
