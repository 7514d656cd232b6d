#pragma once

#include "demo/DemoPageData.h"

#include <QDate>
#include <QStringList>

namespace zorvex {

// The portal of a demo league under "<data root>/pages/portal/<league>/": a front page with
// the latest results (index.html) and an injury list (injuries.html). The league's portal and
// injury-report lists name them first.
class DemoPortalPages {
public:
    static constexpr int kResultDays = 3;

    // Writes both pages; returns the files. The injuries are drawn from the seed, for players
    // of today's rosters. Throws std::runtime_error when a file cannot be written.
    static QStringList write(const QString& dataRoot, const QString& league, const DemoPageData& data,
                             const QDate& today, quint64 seed);

    static QString frontPage(const QString& league, const DemoPageData& data);
    static QString injuryPage(const QString& league, const DemoPageData& data, const QDate& today, quint64 seed);
};

} // namespace zorvex
