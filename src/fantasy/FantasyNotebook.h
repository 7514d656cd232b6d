#pragma once

#include <QString>

namespace zorvex {

class FantasySummary;

// A notebook line of a team's summary row: "-" + the team caption padded with underscores to
// 22 characters, then "_FG%=..%|3PM=..|FT%=..%|REB=..|AST=..|TOs=..|STL=..|BLK=..|PTS=..|PFM=..",
// each value the summary's text of that category (one decimal for FG%, FT%, PTS and PFM, at
// most two for the others); a category the run did not show stays empty.
namespace FantasyNotebook {
QString line(const QString& caption, const FantasySummary& summary);
} // namespace FantasyNotebook

} // namespace zorvex
