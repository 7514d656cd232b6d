/*
 * Writes a league's two portal pages from DemoPageData. frontPage groups the newest results by day
 * into tables and links the injury report and every team page. injuryPage draws made-up injuries
 * for today's rosters from a random stream forked from the seed and the league name, so the same
 * seed, league, data and today give the same page. write saves both pages into the league's portal
 * folder and returns their paths.
 */
#include "demo/DemoPortalPages.h"

#include "data/TeamPageAddress.h"
#include "demo/DemoHtml.h"
#include "demo/DemoRandom.h"
#include "demo/DemoSite.h"

#include <QLocale>
#include <map>

namespace zorvex {

namespace {

// The C locale keeps English day and month names whatever the system locale, e.g. "Saturday,
// January 31, 2009".
QString longDate(const QDate& date) { return QLocale::c().toString(date, QStringLiteral("dddd, MMMM d, yyyy")); }

// The site's own address of a team page: the service's path on this server.
QString teamLink(const QString& league, const QString& team)
{
    // Cutting the length of DemoSite::kServer off the service's address leaves a server-relative
    // path.
    return TeamPageAddress::of(DemoSite::teamPagesBase(league), team).mid(DemoSite::kServer.size());
}

QString score(const QString& team, int points, bool won)
{
    const QString cell = DemoHtml::escape(team) + QStringLiteral(" ") + QString::number(points);
    // A tie bolds neither side, since each test is strictly greater.
    return won ? QStringLiteral("<span class=\"won\">") + cell + QStringLiteral("</span>") : cell;
}

} // namespace

QString DemoPortalPages::frontPage(const QString& league, const DemoPageData& data)
{
    QString body;
    if (data.results.isEmpty()) {
        body += QStringLiteral("<p>No game has been played yet.</p>\n");
    } else {
        body += QStringLiteral("<h2>Latest results: ") + DemoHtml::escape(data.seasonName) + QStringLiteral("</h2>\n");
        // Starts invalid, so the first result always opens a new day.
        QDate day;
        int days = 0;
        QVector<QStringList> rows;
        // Emits the gathered day's heading and table. With no rows it does nothing, which covers
        // the first call and the call after the loop breaks.
        auto flush = [&] {
            if (rows.isEmpty()) return;
            body += QStringLiteral("<h2>") + DemoHtml::escape(longDate(day)) + QStringLiteral("</h2>\n");
            body += DemoHtml::table({QStringLiteral("Away"), QStringLiteral("Home")}, rows, QStringLiteral("results"));
            rows.clear();
        };
        for (const DemoPageData::Result& r : data.results) {
            if (r.date != day) {
                flush();
                // Counts each new day before taking it. Trace dates D1, D1, D2, D3, D4: days
                // reaches 1, 2, 3, then 4 at D4, where the loop breaks with D1 to D3 written, so
                // at most kResultDays days appear.
                if (++days > kResultDays) break;
                day = r.date;
            }
            rows.push_back({score(data.teamName(r.away), r.awayPoints, r.awayPoints > r.homePoints),
                            score(data.teamName(r.home), r.homePoints, r.homePoints > r.awayPoints)});
        }
        // Writes the last day when the loop ran out of results rather than breaking.
        flush();
    }
    body += QStringLiteral("<h2>More</h2>\n<p>") +
            DemoHtml::link(DemoSite::injuryAddress(league).mid(DemoSite::kServer.size()), QStringLiteral("Injury report")) +
            QStringLiteral("</p>\n<ul class=\"teams\">\n");
    for (const DemoPageData::Team& t : data.teams)
        body += QStringLiteral("<li>") + DemoHtml::link(teamLink(league, t.name), t.name) + QStringLiteral("</li>\n");
    body += QStringLiteral("</ul>\n");
    return DemoHtml::page(league + QStringLiteral(" scores and news"), body);
}

QString DemoPortalPages::injuryPage(const QString& league, const DemoPageData& data, const QDate& today, quint64 seed)
{
    static const char* const kInjuries[] = {"Ankle sprain", "Knee soreness",   "Hamstring strain", "Back spasms",
                                            "Concussion",   "Illness",         "Sore foot",        "Wrist sprain",
                                            "Calf strain",  "Hip contusion",   "Groin strain",     "Shoulder soreness"};
    static const char* const kStatus[] = {"Out", "Day-To-Day", "Questionable"};
    // Forking by a hash of "injuries <league>" gives each league its own stream from one seed.
    DemoRandom random = DemoRandom(seed).fork(DemoRandom::hashText(("injuries " + league).toUtf8().constData()));

    std::map<qint64, QVector<const DemoPageData::Player*>> rosters;
    // These pointers into data.players stay valid because the vector is not changed while rosters
    // is in use.
    for (const DemoPageData::Player& p : data.players) rosters[p.team].push_back(&p);
    QVector<QStringList> rows;
    for (const DemoPageData::Team& team : data.teams) {
        // operator[] inserts an empty roster for a team without players, which then draws no
        // injuries.
        const auto& roster = rosters[team.key];
        // Draw order is fixed: the count, then per injury the pick, status, days back and injury
        // kind (a braced list evaluates left to right). Moving any draw changes every later one,
        // and teams are drawn in name order.
        const int hurt = roster.isEmpty() ? 0 : random.weighted({0.35, 0.45, 0.2});
        QVector<int> chosen;
        for (int i = 0; i < hurt; ++i) {
            const int pick = random.below(int(roster.size()));
            // A repeated pick is skipped rather than redrawn, so a team can list fewer injured
            // players than were drawn.
            if (chosen.contains(pick)) continue;
            chosen.push_back(pick);
            const DemoPageData::Player& p = *roster[pick];
            const char* status = kStatus[random.below(int(std::size(kStatus)))];
            const QDate back = today.addDays(random.between(2, 28));
            rows.push_back({DemoHtml::link(teamLink(league, team.name), team.name),
                            DemoHtml::escape(p.name) + QStringLiteral(" (") + DemoHtml::escape(p.position) + QLatin1Char(')'),
                            QLatin1String(kInjuries[random.below(int(std::size(kInjuries)))]), QLatin1String(status),
                            DemoHtml::escape(QLocale::c().toString(back, QStringLiteral("MMM d")))});
        }
    }
    QString body = QStringLiteral("<p>Updated ") + DemoHtml::escape(longDate(today)) + QStringLiteral(".</p>\n");
    body += rows.isEmpty() ? QStringLiteral("<p>Nobody is injured.</p>\n")
                           : DemoHtml::table({QStringLiteral("Team"), QStringLiteral("Player"), QStringLiteral("Injury"),
                                              QStringLiteral("Status"), QStringLiteral("Expected back")},
                                             rows, QStringLiteral("injuries"));
    return DemoHtml::page(league + QStringLiteral(" injury report"), body);
}

QStringList DemoPortalPages::write(const QString& dataRoot, const QString& league, const DemoPageData& data,
                                   const QDate& today, quint64 seed)
{
    // Both pages go to the same folder; the first failing save throws, and then the injury page is
    // not written.
    const QString folder = DemoSite::folder(dataRoot) + QLatin1Char('/') + DemoSite::portalPath(league);
    return {DemoHtml::save(folder, QStringLiteral("index.html"), frontPage(league, data)),
            DemoHtml::save(folder, QStringLiteral("injuries.html"), injuryPage(league, data, today, seed))};
}

} // namespace zorvex
