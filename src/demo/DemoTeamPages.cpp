/*
 * Builds the static HTML team pages of a demo league and saves them under the data root's pages
 * folder. indexPage links every team and carries a script that turns the team query into a jump to
 * that team's page. teamPage assembles one team's record, roster with portrait links and recent
 * results from DemoPageData. write clears old pages, then saves the index and one page per team.
 * Links and saved files both take their names from fileOf, so they stay matched.
 */
#include "demo/DemoTeamPages.h"

#include "data/TeamPageAddress.h"
#include "demo/DemoHtml.h"
#include "demo/DemoSite.h"

#include <QDir>
#include <QLocale>
#include <stdexcept>

namespace zorvex {

namespace {

// The file is named by TeamPageAddress's code for the team, which is the value the index script
// expects in the query.
QString fileOf(const QString& team) { return TeamPageAddress::code(team) + QStringLiteral(".html"); }

QString oneDecimal(double value) { return QString::number(value, 'f', 1); }

} // namespace

QString DemoTeamPages::indexPage(const QString& league, const DemoPageData& data)
{
    // The code comes from the query; only letters and digits lead anywhere.
    QString body = QStringLiteral(
        "<script>\n"
        "var team = new URLSearchParams(window.location.search).get(\"team\");\n"
        "if (team !== null) { if (/^[a-z0-9]+$/.test(team)) { window.location.replace(team + \".html\"); } }\n"
        "</script>\n<ul class=\"teams\">\n");
    for (const DemoPageData::Team& t : data.teams)
        body += QStringLiteral("<li>") + DemoHtml::link(fileOf(t.name), t.name) + QStringLiteral("</li>\n");
    body += QStringLiteral("</ul>\n");
    return DemoHtml::page(league + QStringLiteral(" teams"), body);
}

QString DemoTeamPages::teamPage(const QString& league, const DemoPageData& data, const DemoPageData::Team& team)
{
    // The record counts every result in which the team is home or away. A game the team did not
    // outscore its opponent in counts as a loss.
    int wins = 0, losses = 0;
    QVector<QStringList> games;
    for (const DemoPageData::Result& r : data.results) {
        if (r.home != team.key && r.away != team.key) continue;
        const bool home = r.home == team.key;
        const int own = home ? r.homePoints : r.awayPoints, other = home ? r.awayPoints : r.homePoints;
        (own > other ? wins : losses)++;
        // Only the first kLatestGames matching results, in the order of data.results, enter the
        // table; the record still counts them all. Dates use the C locale, so month names do not
        // follow the machine's language.
        if (games.size() < kLatestGames)
            games.push_back({DemoHtml::escape(QLocale::c().toString(r.date, QStringLiteral("MMM d, yyyy"))),
                             (home ? QStringLiteral("vs ") : QStringLiteral("at ")) +
                                 DemoHtml::escape(data.teamName(home ? r.away : r.home)),
                             (own > other ? QStringLiteral("W ") : QStringLiteral("L ")) + QString::number(own) +
                                 QLatin1Char('-') + QString::number(other)});
    }

    QString body;
    // The record line appears only when the data names a season.
    if (!data.seasonName.isEmpty())
        body += QStringLiteral("<p>") + DemoHtml::escape(data.seasonName) + QStringLiteral(": ") + QString::number(wins) +
                QStringLiteral(" wins, ") + QString::number(losses) + QStringLiteral(" losses.</p>\n");
    QVector<QStringList> roster;
    // This is root-relative, e.g. "/photos/nba/players/2005/" followed by "1001.jpg", the place
    // where the portraits are written.
    const QString photos = QLatin1Char('/') + DemoSite::photoPath(league) + QLatin1Char('/');
    for (const DemoPageData::Player& p : data.players) {
        if (p.team != team.key) continue;
        roster.push_back({QStringLiteral("<img class=\"photo\" alt=\"\" src=\"") + photos + DemoSite::photoFile(int(p.key)) +
                              QStringLiteral("\"/>"),
                          QString::number(p.number), DemoHtml::escape(p.name), DemoHtml::escape(p.position),
                          QString::number(p.height), QString::number(p.weight),
                          DemoHtml::escape(QLocale::c().toString(p.born, QStringLiteral("MMM d, yyyy"))),
                          QString::number(p.games), oneDecimal(p.points), oneDecimal(p.rebounds), oneDecimal(p.assists)});
    }
    body += QStringLiteral("<h2>Roster</h2>\n");
    body += DemoHtml::table({QString(), QStringLiteral("#"), QStringLiteral("Player"), QStringLiteral("Pos"),
                             QStringLiteral("Ht (cm)"), QStringLiteral("Wt (kg)"), QStringLiteral("Born"),
                             QStringLiteral("G"), QStringLiteral("PTS"), QStringLiteral("REB"), QStringLiteral("AST")},
                            roster, QStringLiteral("roster"));
    body += QStringLiteral("<h2>Latest games</h2>\n");
    // A team without any result gets a sentence instead of an empty table.
    body += games.isEmpty() ? QStringLiteral("<p>No game yet.</p>\n")
                            : DemoHtml::table({QStringLiteral("Date"), QStringLiteral("Opponent"), QStringLiteral("Result")},
                                              games, QStringLiteral("games"));
    body += QStringLiteral("<p>") + DemoHtml::link(QLatin1Char('/') + DemoSite::portalPath(league) + QLatin1Char('/'),
                                                   league + QStringLiteral(" scores and news")) +
            QStringLiteral("</p>\n");
    return DemoHtml::page(team.name, body);
}

QStringList DemoTeamPages::write(const QString& dataRoot, const QString& league, const DemoPageData& data)
{
    const QString folder = DemoSite::folder(dataRoot) + QLatin1Char('/') + DemoSite::teamPagesPath(league);
    QDir dir(folder);
    // Old .html files are removed first, so a team no longer in the data leaves no page behind. A
    // failed removal throws before any page is written.
    if (dir.exists())
        for (const QString& old : dir.entryList({QStringLiteral("*.html")}, QDir::Files))
            if (!dir.remove(old))
                throw std::runtime_error(QStringLiteral("Cannot remove %1").arg(dir.filePath(old)).toStdString());
    // The index page is the first file in the returned list.
    QStringList files{DemoHtml::save(folder, QStringLiteral("index.html"), indexPage(league, data))};
    for (const DemoPageData::Team& t : data.teams) files << DemoHtml::save(folder, fileOf(t.name), teamPage(league, data, t));
    return files;
}

} // namespace zorvex
