/*
 * Writes static HTML pages for a demo fantasy league from a league database: twelve team pages, a
 * league page linking them, and a start page listing the leagues whose pages exist. draftOrder
 * ranks the players and write() deals them out in a snake draft. teamPage and page build the HTML,
 * which writePage stores, creating folders as needed. Team numbers in paths and selectors run from
 * 1 to kTeams.
 */
#include "demo/DemoFantasySite.h"

#include "data/Connection.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSet>
#include <stdexcept>
#include <vector>

namespace zorvex {

namespace {

const QStringList kTeamNames{
    "Night Shift",   "Dunk'n Donuts",  "Glass Cleaners", "Pick and Rollers", "Full Court Press",
    "The Sixth Men", "Hoop Dreamers",  "Zone Defense",   "The Extraordinarily Long Names", "Fast Breakers",
    "Triple Threat", "Sky Hookers",
};
// The slots of a roster: ten active ones, then the bench.
const QStringList kSlots{"PG", "SG", "G", "SF", "PF", "F", "C", "C", "Util", "Util", "BN", "BN", "BN"};

struct Player {
    qint64 id;
    QString name;
};

// The league's players on real teams, those who played most in the newest season first.
std::vector<Player> draftOrder(Connection& league)
{
    std::vector<Player> players;
    QSet<qint64> taken;
    // The table named in SPB of the season with the highest SInDEX supplies the minutes; its name
    // is pasted into the next query.
    const ResultSet seasons = league.query(QStringLiteral("Select SPB from db2 Order by SInDEX DESC"));
    if (!seasons.isEmpty()) {
        // Only players of teams with CONFERENCE >= 0 count; equal total minutes go to the lower
        // BADR, so the order repeats from run to run.
        const ResultSet played = league.query(
            QStringList{"Select BADR, BPlayer, Sum(Mins) as Played from plb,db1," + seasons.value(0, 0).toString(),
                        "Where PADR = BADR And PTADR = BTADR And CONFERENCE >= 0", "Group by BADR, BPlayer",
                        "Order by Sum(Mins) DESC, BADR"});
        for (int r = 0; r < played.rowCount(); ++r) {
            players.push_back({played.value(r, 0).toInt(), played.value(r, 1).toString()});
            taken.insert(played.value(r, 0).toInt());
        }
    }
    // Players without minutes in the newest season follow in BADR order, as does everyone when db2
    // is empty; taken keeps anyone from appearing twice.
    const ResultSet everyone = league.query(QStringList{
        "Select BADR, BPlayer from plb,db1", "Where PTADR = BTADR And CONFERENCE >= 0", "Order by BADR"});
    for (int r = 0; r < everyone.rowCount(); ++r)
        if (!taken.contains(everyone.value(r, 0).toInt()))
            players.push_back({everyone.value(r, 0).toInt(), everyone.value(r, 1).toString()});
    return players;
}

void writePage(const QString& path, const QString& html)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        throw std::runtime_error(QStringLiteral("Cannot create %1").arg(QFileInfo(path).path()).toStdString());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(html.toUtf8()) < 0)
        throw std::runtime_error(QStringLiteral("Cannot write %1").arg(path).toStdString());
}

QString page(const QString& title, const QString& body)
{
    // Only the title is escaped; body must already be HTML.
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title.toHtmlEscaped() +
           "</title></head>\n<body>\n" + body + "</body></html>\n";
}

QString teamPage(const QString& leagueTitle, int team, const std::vector<Player>& roster)
{
    QString body = "<h1>" + leagueTitle.toHtmlEscaped() + "</h1>\n<form><select name=\"team\">\n";
    // Option values are the 1-based team numbers, and the option of the page's own team carries
    // selected.
    for (int t = 0; t < DemoFantasySite::kTeams; ++t)
        body += QStringLiteral("<option value=\"%1\"%2>%3</option>\n")
                    .arg(t + 1)
                    .arg(t + 1 == team ? QStringLiteral(" selected") : QString())
                    .arg(kTeamNames[t].toHtmlEscaped());
    body += "</select></form>\n<table>\n<tr><th>Pos</th><th>Player</th></tr>\n";
    // Roster place i takes slot kSlots[i], so in a full roster of 13 the last three players land
    // on the BN slots.
    for (int i = 0; i < int(roster.size()); ++i)
        body += QStringLiteral("<tr><td>%1</td><td><a href=\"/fantasy/nba/players/%2\">%3</a></td></tr>\n")
                    .arg(kSlots[i])
                    .arg(roster[size_t(i)].id)
                    .arg(roster[size_t(i)].name.toHtmlEscaped());
    return page(kTeamNames[team - 1] + " - " + leagueTitle, body + "</table>\n");
}

} // namespace

// Any name other than WNBA, NBA included, gives 1001.
int DemoFantasySite::leagueNumber(const QString& league) { return league == QLatin1String("WNBA") ? 2001 : 1001; }

void DemoFantasySite::write(const QString& dataRoot, const QString& league, const QString& leagueFile)
{
    Connection connection(leagueFile, Connection::Mode::ReadOnly);
    const std::vector<Player> players = draftOrder(connection);
    const QDir site(QDir(dataRoot).filePath(QStringLiteral("pages/fantasy/nba")));
    const QString number = QString::number(leagueNumber(league));
    const QString title = QStringLiteral("Demo %1 fantasy league").arg(league);

    // A snake draft: each round in the other direction, the last rounds fill the benches.
    std::vector<std::vector<Player>> rosters(kTeams);
    // Stops after kTeams * kRosterSize = 156 picks, or earlier when players run out, in which case
    // the later teams get shorter rosters.
    for (int pick = 0; pick < kTeams * kRosterSize && pick < int(players.size()); ++pick) {
        const int round = pick / kTeams;
        // Even rounds run from place 0 up and odd rounds back down: pick 11 goes to place 11, pick
        // 12 to place 11 again, and pick 13 to place 10.
        const int place = round % 2 == 0 ? pick % kTeams : kTeams - 1 - pick % kTeams;
        rosters[size_t(place)].push_back(players[size_t(pick)]);
    }
    QString standings = "<h1>" + title.toHtmlEscaped() + "</h1>\n<ol>\n";
    for (int t = 1; t <= kTeams; ++t) {
        // Team t's page is stored at <number>/<t>/index.html, the folder its standings link points
        // to.
        writePage(site.filePath(number + "/" + QString::number(t) + "/index.html"), teamPage(title, t, rosters[size_t(t - 1)]));
        standings += QStringLiteral("<li><a href=\"/fantasy/nba/%1/%2\">%3</a></li>\n")
                         .arg(number)
                         .arg(t)
                         .arg(kTeamNames[t - 1].toHtmlEscaped());
    }
    writePage(site.filePath(number + "/index.html"), page(title, standings + "</ol>\n"));

    // The start page lists the leagues whose pages are there.
    QString leagues = QStringLiteral("<h1>Demo fantasy basketball</h1>\n<ul>\n");
    // This check runs after the current league's pages are written, so the start page lists the
    // current league and lists the other only if its pages already exist. Writing both leagues
    // therefore makes the later run list both.
    for (const QString& other : {QStringLiteral("NBA"), QStringLiteral("WNBA")}) {
        const QString otherNumber = QString::number(leagueNumber(other));
        if (QFile::exists(site.filePath(otherNumber + "/index.html")))
            leagues += QStringLiteral("<li><a href=\"/fantasy/nba/%1\">Demo %2 fantasy league</a></li>\n").arg(otherNumber, other);
    }
    writePage(site.filePath(QStringLiteral("index.html")), page(QStringLiteral("Demo fantasy basketball"), leagues + "</ul>\n"));
}

} // namespace zorvex
