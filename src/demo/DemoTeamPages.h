#pragma once

#include "demo/DemoPageData.h"

#include <QStringList>

namespace zorvex {

// The team pages of a demo league where its team-pages base points: the service's path
// "<base>/nba/clubhouse?team=<code>" is the folder "clubhouse" whose index page sends the
// browser on to "<code>.html" (a static server does not read the query), one page per team
// with its record, roster, portraits and latest games.
class DemoTeamPages {
public:
    static constexpr int kLatestGames = 5;

    // Writes the index page and one page per team after removing the pages of an earlier
    // demo; returns the files. Throws std::runtime_error when a file cannot be written.
    static QStringList write(const QString& dataRoot, const QString& league, const DemoPageData& data);

    static QString indexPage(const QString& league, const DemoPageData& data);
    static QString teamPage(const QString& league, const DemoPageData& data, const DemoPageData::Team& team);
};

} // namespace zorvex
