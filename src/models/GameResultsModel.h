#pragma once

#include "data/ResultSet.h"

#include <QString>

namespace zorvex {

class Connection;

// The played games the results grid lists: a season's results, the meetings of two teams or
// one team's games, always the same eight fields (Season, GKEY, GDATE, home, away, home final,
// away final, OT) in key order. The season is named by its index and its team box-score table,
// so that a listing may show another season than the selected one (a play-off series).
// Database errors go to the caller's command.
class GameResultsModel {
public:
    struct Listing {
        enum class Kind { Season, HeadToHead, TeamGames };
        Kind kind = Kind::Season;
        QString seasonIndex;
        QString teamTable;
        QString first;   // the team of TeamGames, the first team of HeadToHead
        QString second;  // the second team of HeadToHead
    };
    static Listing season(const QString& seasonIndex, const QString& teamTable);
    static Listing headToHead(const QString& seasonIndex, const QString& teamTable, const QString& first,
                              const QString& second);
    static Listing teamGames(const QString& seasonIndex, const QString& teamTable, const QString& team);

    explicit GameResultsModel(Connection& read) : read_(read) {}

    ResultSet rows(const Listing& listing);

private:
    Connection& read_;
};

} // namespace zorvex
