#pragma once

#include "models/FantasyTeamStore.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <vector>

namespace zorvex {

// Reads the rosters of a fantasy league from its team pages: the team's name from the page's
// team selector, its players from their links ("/nba/players/" + id), the players after the
// first "BN" (bench) slot as reserves. The site's base address (scheme, host, any path) is a
// setting of the league; its league pages are site + "/nba/" + number, its team pages the league
// page + "/" + 1 to 16.
//
// A page is the markup the browser holds (the document serialized again), so its texts are read
// as the browser shows them: entities decoded, blanks collapsed. A player's id is the whole run of
// digits after his link; a link without one is skipped, and each page says what it skipped.
class FantasyLeagueImport {
public:
    static constexpr int kMaxTeams = 16;
    static constexpr int kNameLength = 21;
    // Player links read on one page; a page with more says so.
    static constexpr int kMaxLinks = 100;
    static const QString kBadAddressMessage;
    static const QString kLoginMessage;
    static const QString kDoneMessage;
    // One of the messages above in the interface's language.
    static QString shown(const QString& message);

    // A page of a team; the site's login page; a page past the last team; a page with player
    // links but no team chosen in its selector (refused: its players would belong to nobody).
    enum class Page { Team, LoginNeeded, NoTeam, NoSelectedTeam };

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
    // The team name of a page: the text of the selected entry of the team selector (up to the
    // next "<") as the browser shows it, at most 21 characters, without apostrophes; empty when
    // no entry is selected.
    static QString teamName(const QString& page);
    // A page at `to` may be read for one asked at `from`: the same host, on the same port (or
    // moved from http to https).
    static bool sameHost(const QUrl& from, const QUrl& to);

    // Reads one team page, loaded from `address`. A login page ends the import (the teams read
    // so far stay); a page without a player link is past the league's last team; a page
    // without a selected team is refused.
    Page addPage(const QString& page, const QString& address);
    // The teams read so far, each named "[" + league + "] " + name.
    const std::vector<FantasyTeamStore::Team>& teams() const { return teams_; }
    const QString& league() const { return league_; }
    // What the pages read so far left out, one line a page and kind, each naming its page.
    const QStringList& notes() const { return notes_; }

    // The messages of pages that stop the import without storing anything.
    static QString noSelectedTeamMessage(const QString& address, const QString& league);
    static QString otherHostMessage(const QString& address, const QString& target, const QString& league);

private:
    QString site_;
    QString league_;
    std::vector<FantasyTeamStore::Team> teams_;
    QStringList notes_;
};

} // namespace zorvex
