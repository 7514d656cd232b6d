#pragma once

#include <QString>

namespace zorvex {

// The lines of the fantasy lists. Every line carries its player id between "_!" and "!_",
// after a run of blanks that puts the id beyond the visible width of the 161-pixel lists;
// reserve lines begin with "[b] - ". Other handlers parse the lines back, so the formats are
// exact to the blank.
namespace FantasyRosterLines {

// Blanks before the id: a league team's player; a roster line added from it to the team
// statistics list or to a comparison list; a roster line loaded from the store.
constexpr int kLeagueBlanks = 55;
constexpr int kTeamListBlanks = 56;
constexpr int kCompareListBlanks = 63;
constexpr int kLoadedBlanks = 59;
constexpr int kLoadedReserveBlanks = 58;

inline const QString kReservePrefix = QStringLiteral("[b] - ");

// A league team's player: box-score name + blanks + "_!" + id + "!_".
QString leagueLine(const QString& name, qint64 id);
// The roster line made of a league line: its name (before the first three blanks), the team
// chosen when it was added, `blanks` blanks and the league line's id part.
QString addedLine(const QString& leagueLine, const QString& team, int blanks);
// A roster line loaded from the store.
QString loadedLine(const QString& player, const QString& team, qint64 id, bool reserve);
// A stored id that the league does not know: it keeps its id (so a save writes it back) and
// matches no player in a rating.
QString unknownLine(qint64 id, bool reserve);

// A line is a reserve line exactly when its first character is "[".
bool isReserve(const QString& line);
// Marks a line as a reserve, or takes the mark off again (its first six characters).
QString toggleReserve(const QString& line);
// The text between the first "_!" and the first "!_"; empty when the markers are missing.
QString idText(const QString& line);
// The player id of a line for the store; nullopt-like -1 when the line holds no number.
qint64 storedId(const QString& line);

// "[" + tag + "] " + name.
QString fullTeamName(const QString& tag, const QString& name);

// A team caption "[tag] name" split for the summary row: the name after the first "] " (the
// caption from its second character when there is none) and the tag with its brackets (empty
// when there is no "]").
struct CaptionParts {
    QString name;
    QString tag;
};
CaptionParts summaryCaption(const QString& caption);
// A team caption split for a save: the tag from the second character up to the first "] ",
// and the name after it.
CaptionParts saveCaption(const QString& caption);

} // namespace FantasyRosterLines

} // namespace zorvex
