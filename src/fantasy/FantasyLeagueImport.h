#pragma once

#include "fantasy/FantasyTeamStore.h"

#include <QString>
#include <optional>
#include <vector>

namespace zorvex {

// Reads the rosters of a fantasy league from its team pages: the team's name from the page's
// team selector, its players from their links ("/nba/players/" + id), the players after the
// first "BN" (bench) slot as reserves. The site's base address (scheme, host, any path) is a
// setting of the league; its league pages are site + "/nba/" + number, its team pages the league
// page + "/" + 1 to 16.
class FantasyLeagueImport {
public:
    static constexpr int kMaxTeams = 16;
    static constexpr int kNameLength = 21;
    static const QString kBadAddressMessage;
    static const QString kLoginMessage;
    static const QString kDoneMessage;

    enum class Page { Team, LoginNeeded, NoTeam };

    FantasyLeagueImport(const QString& site, const QString& league) : site_(site), league_(league) {}

    // The site without its scheme and any trailing "/": what a league address contains.
    static QString siteHost(const QString& site);
    // The league's main address when the address lies inside a league of the site: site +
    // "/nba/" + the number after "/nba/"; nullopt when no number follows.
    static std::optional<QString> leagueAddress(const QString& address, const QString& site);
    // An address the import can read: it lies inside the site's "/nba/" pages.
    static bool isLeagueAddress(const QString& address, const QString& site);
    // The site's basketball start page: site + "/nba".
    static QString startAddress(const QString& site);
    static QString teamPageAddress(const QString& leagueAddress, int team);
    // The gauge after team page t: t x 100 / 16, halves to the even neighbour.
    static int gaugePercent(int team);
    // The team name of a page: the text after the selected entry of the team selector, up to
    // the next "<", at most 21 characters, without apostrophes.
    static QString teamName(const QString& page);

    // Reads one team page. A login page ends the import (the teams read so far stay); a page
    // without a player link is past the league's last team.
    Page addPage(const QString& page);
    // The teams read so far, each named "[" + league + "] " + name.
    const std::vector<FantasyTeamStore::Team>& teams() const { return teams_; }
    const QString& league() const { return league_; }

private:
    QString site_;
    QString league_;
    qint64 lastId_ = 0;  // carries over from page to page
    std::vector<FantasyTeamStore::Team> teams_;
};

} // namespace zorvex
