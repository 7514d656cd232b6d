#include "demo/DemoSite.h"

#include "data/TeamPageAddress.h"

namespace zorvex {

QString DemoSite::folder(const QString& dataRoot) { return dataRoot + QStringLiteral("/pages"); }

QString DemoSite::leagueTag(const QString& league) { return league.toLower(); }

QString DemoSite::portalAddress(const QString& league) { return kServer + QLatin1Char('/') + portalPath(league) + QLatin1Char('/'); }

QString DemoSite::injuryAddress(const QString& league)
{
    return kServer + QLatin1Char('/') + portalPath(league) + QStringLiteral("/injuries.html");
}

QString DemoSite::teamPagesBase(const QString& league) { return kServer + QStringLiteral("/teams/") + leagueTag(league); }

QString DemoSite::photoBase() { return kServer + QStringLiteral("/photos/"); }

QString DemoSite::portalPath(const QString& league) { return QStringLiteral("portal/") + leagueTag(league); }

QString DemoSite::teamPagesPath(const QString& league)
{
    // The service's path without its query: the server answers it with the folder's index page.
    QString path = TeamPageAddress::kPath;
    path.truncate(path.indexOf(QLatin1Char('?')));
    return QStringLiteral("teams/") + leagueTag(league) + path;
}

// The photo address is the photo base + the league in lower case + "/players/2005/" + id + ".jpg".
QString DemoSite::photoPath(const QString& league) { return QStringLiteral("photos/") + leagueTag(league) + QStringLiteral("/players/2005"); }

QString DemoSite::photoFile(int playerId) { return QString::number(playerId) + QStringLiteral(".jpg"); }

} // namespace zorvex
