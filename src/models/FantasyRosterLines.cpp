/*
 * Builds and reads back the lines of the fantasy lists and splits team captions. Each builder ends
 * a line with "_!" + id + "!_" after a fixed run of blanks. idText and storedId recover the id
 * from the first pair of markers. Reserve lines carry kReservePrefix, which toggleReserve adds or
 * strips by length.
 */
#include "models/FantasyRosterLines.h"

namespace zorvex::FantasyRosterLines {

namespace {

const QString kOpen = QStringLiteral("_!");
const QString kClose = QStringLiteral("!_");

QString blanks(int count) { return QString(count, QLatin1Char(' ')); }

QString idPart(qint64 id) { return kOpen + QString::number(id) + kClose; }

} // namespace

QString leagueLine(const QString& name, qint64 id) { return name + blanks(kLeagueBlanks) + idPart(id); }

QString addedLine(const QString& leagueLine, const QString& team, int count)
{
    // The name ends at the first run of three blanks. A line without such a run keeps its whole
    // text, id part included, as the name.
    const int nameEnd = leagueLine.indexOf(QLatin1String("   "));
    const QString name = nameEnd < 0 ? leagueLine : leagueLine.left(nameEnd);
    const int open = leagueLine.indexOf(kOpen);
    const int close = leagueLine.indexOf(kClose);
    // The id part keeps both markers and runs from the first "_!" through the first "!_"; it is
    // empty when either marker is missing.
    const QString id = open >= 0 && close >= 0 ? leagueLine.mid(open, close + kClose.size() - open) : QString();
    return name + " (" + team + ")" + blanks(count) + id;
}

QString loadedLine(const QString& player, const QString& team, qint64 id, bool reserve)
{
    const QString body = player + " (" + team + ")";
    // A reserve line gets one blank fewer than a regular one (58 against 59).
    return reserve ? kReservePrefix + body + blanks(kLoadedReserveBlanks) + idPart(id)
                   : body + blanks(kLoadedBlanks) + idPart(id);
}

QString unknownLine(qint64 id, bool reserve)
{
    const QString line = QStringLiteral("? (unknown player) ") + idPart(id);
    return reserve ? kReservePrefix + line : line;
}

bool isReserve(const QString& line) { return line.startsWith(QLatin1Char('[')); }

// Any line starting with "[" loses its first six characters, the length of kReservePrefix, whether
// or not that prefix is what it starts with.
QString toggleReserve(const QString& line) { return isReserve(line) ? line.mid(6) : kReservePrefix + line; }

QString idText(const QString& line)
{
    const int open = line.indexOf(kOpen);
    const int close = line.indexOf(kClose);
    // "!_" must start no earlier than the end of "_!". Thus "_!!_" gives an empty id, and a "!_"
    // that comes before "_!" gives none.
    if (open < 0 || close < open + kOpen.size()) return {};
    return line.mid(open + kOpen.size(), close - open - kOpen.size());
}

qint64 storedId(const QString& line)
{
    bool ok = false;
    const qint64 id = idText(line).trimmed().toLongLong(&ok);
    // An empty or non-numeric id text gives -1.
    return ok ? id : -1;
}

QString fullTeamName(const QString& tag, const QString& name) { return "[" + tag + "] " + name; }

CaptionParts summaryCaption(const QString& caption)
{
    CaptionParts parts;
    const int split = caption.indexOf(QLatin1String("] "));
    // For example, "[abc] Team" gives the name "Team" and the tag "[abc]".
    parts.name = split >= 0 ? caption.mid(split + 2) : caption.mid(1);
    const int open = caption.indexOf(QLatin1Char('['));
    const int close = caption.indexOf(QLatin1Char(']'));
    // The tag runs from the first "[" (or from the start when there is none) through the first
    // "]".
    if (close >= 0) parts.tag = caption.mid(std::max(open, 0), close - std::max(open, 0) + 1);
    return parts;
}

CaptionParts saveCaption(const QString& caption)
{
    const int split = caption.indexOf(QLatin1String("] "));
    // Here "[abc] Team" gives the tag "abc" without brackets; without "] ", the name is the
    // caption from its second character and the tag is empty.
    if (split < 0) return {caption.mid(1), {}};
    return {caption.mid(split + 2), caption.mid(1, split - 1)};
}

} // namespace zorvex::FantasyRosterLines
