#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace zorvex {

// The choices of one demo build.
struct DemoOptions {
    static constexpr quint64 kDefaultSeed = 20090131;
    static constexpr int kDefaultSeasons = 3;
    // Season tables are numbered in two digits: regular seasons and their playoffs stay below 100.
    static constexpr int kMostSeasons = 49;

    QString dataRoot;
    QDate today = QDate::currentDate();
    quint64 seed = kDefaultSeed;
    int seasons = kDefaultSeasons;

    // Reads "--data-dir D [--today YYYY-MM-DD] [--seed N] [--seasons N]". On a bad or missing
    // value returns nothing and says why in `error`.
    static std::optional<DemoOptions> parse(const QStringList& args, QString* error);
};

} // namespace zorvex
