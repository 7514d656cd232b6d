#pragma once

#include <QString>

namespace zorvex {

// Season names are data: the league file holds them in Russian ("Сезон 2026-2027"). Where a name
// is shown, its word "Сезон" is said in the interface's language ("Season 2026-2027"); the stored
// name never changes and remains the key of the season.
class SeasonNames {
public:
    // The name as the user reads it; a name of another form (playoffs, a user's own) as stored.
    static QString shown(const QString& stored);
};

} // namespace zorvex
