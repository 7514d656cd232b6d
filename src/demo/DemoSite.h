#pragma once

#include <QString>

namespace zorvex {

// The demo's own web site: files under "<data root>/pages", which ./run.sh serves on
// http://127.0.0.1:8765. It holds the refresh pages, a portal front page and an injury list
// per league, the team pages at the sports-news service's path and a portrait per player,
// so that a demo league shows pages and photos without the internet.
class DemoSite {
public:
    static inline const QString kServer = QStringLiteral("http://127.0.0.1:8765");

    // "<data root>/pages": the folder the server serves.
    static QString folder(const QString& dataRoot);
    // "nba", "wnba": a league's part of the paths.
    static QString leagueTag(const QString& league);

    // The addresses the league's settings name.
    static QString portalAddress(const QString& league);
    static QString injuryAddress(const QString& league);
    static QString teamPagesBase(const QString& league);
    static QString photoBase();

    // Where the files behind those addresses go, relative to folder().
    static QString portalPath(const QString& league);       // portal/nba
    static QString teamPagesPath(const QString& league);    // teams/nba/nba/clubhouse
    static QString photoPath(const QString& league);        // photos/nba/players/2005
    static QString photoFile(int playerId);                 // 1001.jpg
};

} // namespace zorvex
