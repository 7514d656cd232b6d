#pragma once

#include <QString>

namespace zorvex {

// The titles of the grids' title strips as the user reads them. The column specs name their
// titles in the program's own words (the statistics abbreviations); a title this list knows is
// shown in the interface's language, any other (a date, a week, a team code) as it stands.
namespace GridTitles {
QString shown(const QString& title);
} // namespace GridTitles

} // namespace zorvex
