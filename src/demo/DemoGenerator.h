#pragma once

#include "demo/DemoOptions.h"
#include "demo/DemoSummary.h"

#include <QDate>
#include <QString>

namespace zorvex {

// Builds the demo leagues of a data root: "<root>/Data [NBA]/league.sqlite",
// "<root>/Data [WNBA]/league.sqlite" and their refresh pages under
// "<root>/pages/Refresh/<league>/<GKey>.html", with the league's pages of the demo fantasy site
// (DemoFantasySite). The same seed and today give the same files.
// An existing league file is replaced only once the new one is complete.
class DemoGenerator {
public:
    // Throws std::invalid_argument on bad values and std::runtime_error (DatabaseError among
    // them) when a file cannot be written.
    static DemoSummary buildAll(const QString& dataRoot, const QDate& today,
                                quint64 seed = DemoOptions::kDefaultSeed, int seasons = DemoOptions::kDefaultSeasons);
    static DemoLeagueSummary buildLeague(const QString& dataRoot, const QString& league, const QDate& today,
                                         quint64 seed = DemoOptions::kDefaultSeed,
                                         int seasons = DemoOptions::kDefaultSeasons);
    static QString pagesFolder(const QString& dataRoot, const QString& league);
};

} // namespace zorvex
