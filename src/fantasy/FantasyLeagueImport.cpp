/*
 * Turns a fantasy site's addresses and team pages into stored rosters. The static helpers derive
 * the site's host, recognise and shorten league addresses and build team page addresses. addPage
 * then sorts each team page handed to it and, for a roster page, appends a named team with its
 * player ids and bench flags to teams_. lastId_ is shared across calls, so the pages of one import
 * must go through a single object in team order.
 */
#include "fantasy/FantasyLeagueImport.h"

#include <QRegularExpression>
#include <cmath>

namespace zorvex {

const QString FantasyLeagueImport::kBadAddressMessage =
    QStringLiteral("Введен некорректный адрес лиги или не введено название лиги для записи! ");
const QString FantasyLeagueImport::kLoginMessage =
    QStringLiteral("Залогинетесь на !Yahoo для просмотра этой лиги, нажав кнопку \"Выбрать лигу\"!");
const QString FantasyLeagueImport::kDoneMessage = QStringLiteral("Обновление завершено!");

namespace {

const QString kLeaguePath = QStringLiteral("/nba/");
const QString kPlayerLink = QStringLiteral("/nba/players/");
const QString kProblem = QStringLiteral("There was a problem");

// The leading digits of a text, as a number; 0 when there are none.
qint64 leadingNumber(const QString& text)
{
    // Counts only the unbroken run of digits at the start: "4521/3" gives 4521, while "abc" gives
    // an empty left(0) and so 0.
    int digits = 0;
    while (digits < text.size() && text[digits].isDigit()) ++digits;
    return text.left(digits).toLongLong();
}

// Where the text of the team selector's selected entry begins; -1 without one. A page as the
// browser holds it writes the bare attribute as selected="" (or selected="selected").
int afterSelected(const QString& page)
{
    // The optional groups accept selected>, selected=""> and selected="selected">. Only the first
    // match in the whole page counts.
    static const QRegularExpression selected(QStringLiteral("selected(=\"(selected)?\")?>"));
    const QRegularExpressionMatch match = selected.match(page);
    return match.hasMatch() ? int(match.capturedEnd()) : -1;
}

QString withoutTrailingSlash(QString text)
{
    while (text.endsWith(QLatin1Char('/'))) text.chop(1);
    return text;
}

} // namespace

QString FantasyLeagueImport::siteHost(const QString& site)
{
    const int scheme = site.indexOf(QLatin1String("://"));
    return withoutTrailingSlash(scheme < 0 ? site : site.mid(scheme + 3));
}

bool FantasyLeagueImport::isLeagueAddress(const QString& address, const QString& site)
{
    // With an empty host the marker would be just "/nba/", which an address on any host could
    // contain.
    return !siteHost(site).isEmpty() && address.contains(siteHost(site) + kLeaguePath);
}

std::optional<QString> FantasyLeagueImport::leagueAddress(const QString& address, const QString& site)
{
    if (!isLeagueAddress(address, site)) return std::nullopt;
    const QString marker = siteHost(site) + kLeaguePath;
    const QString after = address.mid(address.indexOf(marker) + marker.size());
    // The site's own pages under "/nba/" (its start page, player pages) name no league.
    if (after.isEmpty() || !after[0].isDigit()) return std::nullopt;
    return withoutTrailingSlash(site) + kLeaguePath + QString::number(leadingNumber(after));
}

QString FantasyLeagueImport::startAddress(const QString& site) { return withoutTrailingSlash(site) + "/nba"; }

QString FantasyLeagueImport::teamPageAddress(const QString& leagueAddress, int team)
{
    return leagueAddress + "/" + QString::number(team);
}

// Team 3 gives 18.75 and so 19. Team 2 gives exactly 12.5, which becomes 12 under the default
// round-half-to-even mode.
int FantasyLeagueImport::gaugePercent(int team) { return int(std::nearbyint(team * 100.0 / kMaxTeams)); }

QString FantasyLeagueImport::teamName(const QString& page)
{
    const int start = afterSelected(page);
    if (start < 0) return {};
    // Looks at no more than 50 characters past the selected entry, then cuts at the next tag and
    // again at kNameLength.
    QString name = page.mid(start, 50);
    const int end = name.indexOf(QLatin1Char('<'));
    if (end >= 0) name.truncate(end);
    name.truncate(kNameLength);
    // Apostrophes are removed after the cut to kNameLength, so the stored name can be shorter than
    // 21 characters.
    return name.remove(QLatin1Char('\''));
}

FantasyLeagueImport::Page FantasyLeagueImport::addPage(const QString& page)
{
    // The problem text is checked first, so a page carrying it ends the import even if it also
    // links players.
    if (page.contains(kProblem)) return Page::LoginNeeded;
    if (!page.contains(kPlayerLink)) return Page::NoTeam;

    FantasyTeamStore::Team team;
    team.name = "[" + league_ + "] " + teamName(page);
    const int selected = afterSelected(page);
    // Player links before the selected selector entry are ignored; a page without a selector is
    // searched whole.
    QString rest = selected < 0 ? page : page.mid(selected);
    bool bench = false;
    for (int link = 0; link < 100 && rest.contains(kPlayerLink); ++link) {
        const int at = int(rest.indexOf(kPlayerLink));
        // The first "BN" found before a link makes that player and every later one of this page a
        // reserve. bench is never reset within a page.
        const int benchAt = int(rest.indexOf(QLatin1String("BN")));
        if (benchAt >= 0 && benchAt < at) bench = true;
        // Only five characters after the link are read, so an id keeps at most five digits, and a
        // link with no digits gives 0.
        const qint64 id = leadingNumber(rest.mid(at + kPlayerLink.size(), 5));
        rest = rest.mid(at + kPlayerLink.size());
        // A player linked several times in a row (picture and name) is stored once.
        if (id == lastId_) continue;
        team.members.push_back({id, bench});
        lastId_ = id;
    }
    // The team is stored even when every link was skipped, so it may have no members.
    teams_.push_back(std::move(team));
    return Page::Team;
}

} // namespace zorvex
