#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>

namespace zorvex {

// What the demo's web pages show of a league, read from its finished league file: the teams,
// the results of the newest season that has any, and the players who play in it (in the
// regular season before it too, for a playoffs entry) under plb's team.
struct DemoPageData {
    struct Team {
        qint64 key = 0;
        QString name;
    };
    struct Result {
        qint64 game = 0;
        QDate date;
        qint64 home = 0, away = 0;
        int homePoints = 0, awayPoints = 0;
    };
    struct Player {
        qint64 key = 0, team = 0;
        QString name, position;
        int number = 0, height = 0, weight = 0;
        QDate born;
        int games = 0; // in the results' season, with his averages
        double points = 0, rebounds = 0, assists = 0;
    };

    QString seasonName;       // of the results; empty when no game is loaded yet
    QVector<Team> teams;      // the league's teams (not the one outside it), by name
    QVector<Result> results;  // newest first
    QVector<Player> players;  // by team, then number

    QString teamName(qint64 key) const { return names.value(key); }
    QHash<qint64, QString> names; // every team, the outside one too

    static DemoPageData read(const QString& dataRoot, const QString& league);
};

} // namespace zorvex
