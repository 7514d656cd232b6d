#pragma once

#include <QString>

namespace zorvex {

// The team pages of the sports-news service: base address + "/nba/clubhouse?team=" + the
// team's code. The browser tab opens them; the demo writes its own under that path.
class TeamPageAddress {
public:
    static inline const QString kPath = QStringLiteral("/nba/clubhouse?team=");

    // The first three letters of the team name in lower case, or the code of the exceptions
    // ("LA Lakers" -> "lal", "Golden State" -> "gsw" ...).
    static QString code(const QString& teamName);
    // base + "/nba/clubhouse?team=" + the team code (a trailing "/" of the base is dropped).
    static QString of(const QString& base, const QString& teamName);
};

} // namespace zorvex
