#pragma once

#include "grid/ImageList.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <vector>

namespace zorvex {

class ResultSet;

// One team of a league for its logo: the team key (BTADR), which indexes the image lists,
// and its name (TNAME).
struct TeamLogo {
    int key = 0;
    QString name;
};

// The team logo image lists: ILNBA24 and ILWNBA24 (24 x 24), ILNBA80 and ILWNBA80 (80 x 64),
// indexed by the team key. Each logo is a drawn badge: the team's three-letter code on a colour
// of its own.
class LogoLists {
public:
    LogoLists();

    // Draws the league's lists anew for its teams ("NBA" or "WNBA").
    void setTeams(const QString& league, const std::vector<TeamLogo>& teams);
    // The teams of a result set with the fields BTADR and TNAME.
    static std::vector<TeamLogo> teamsOf(const ResultSet& rows);

    // The lists of a league: the WNBA's for "WNBA", the NBA's otherwise.
    const ImageList& small(const QString& league) const;
    const ImageList& large(const QString& league) const;
    // A list by its name ("ILNBA24" ...); an empty list for an unknown name.
    const ImageList& list(const QString& name) const;

    QColor teamColor(const QString& league, int key) const;
    QString teamCode(const QString& league, int key) const;

private:
    static bool isWnba(const QString& league) { return league == QLatin1String("WNBA"); }

    ImageList nba24_, wnba24_, nba80_, wnba80_, none_;
    QHash<int, QColor> colors_[2];
    QHash<int, QString> codes_[2];
};

} // namespace zorvex
