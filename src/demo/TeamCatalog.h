#pragma once

#include <QString>
#include <QVector>

namespace zorvex {

// One team of a demo league as it goes into db1.
struct DemoTeam {
    int key = 0;         // BTADR: also the index of the team's logo
    QString name;        // TNAME
    QString code;        // three-letter abbreviation
    int conference = 0;  // 1 East, 0 West, -1 outside the league tables
    int division = 0;    // sorts the team tiles division by division
    QString divisionName;
};

// The teams of the two demo leagues. Rows come in ascending name order (the order in which
// the program lists teams), the team outside the conferences last.
class TeamCatalog {
public:
    static QVector<DemoTeam> teams(const QString& league);
    // The teams that play the regular season (every team but the one with conference -1).
    static QVector<DemoTeam> leagueTeams(const QString& league);
    static const DemoTeam* byName(const QVector<DemoTeam>& teams, const QString& name);
    static QStringList leagues() { return {QStringLiteral("NBA"), QStringLiteral("WNBA")}; }
};

} // namespace zorvex
