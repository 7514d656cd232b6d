/*
 * Refuses a page whose decoded markup had invalid bytes or whose record payload holds a NUL,
 * returning a message that places the fault for the user, or an empty string when the page may go
 * in. Invalid bytes are checked first, so only one reason is ever given.
 */
#include "refresh/RefreshPageCheck.h"

namespace zorvex {

namespace {

QString recordName(const QVector<RefreshRecord>& records, int index)
{
    const RefreshRecord& record = records[index];
    // Records are numbered from 1; a null kind prints as empty quotes.
    return QStringLiteral("record %1 (kind \"%2\")").arg(index + 1).arg(record.kind.isNull() ? QString() : QString(record.kind));
}

// Where a place in the markup lies, as a user can find it.
QString placeName(const QVector<RefreshRecord>& records, qsizetype at)
{
    // Walks the records in markup order, so it assumes they are sorted: with a first record
    // spanning 60 to 90, place 50 gives "the text before record 1" and 70 gives "record 1".
    for (int i = 0; i < records.size(); ++i) {
        if (at < records[i].start) return QStringLiteral("the text before ") + recordName(records, i);
        if (at < records[i].end) return recordName(records, i);
    }
    return records.isEmpty() ? QStringLiteral("the page's text") : QStringLiteral("the text after the last record");
}

} // namespace

QString RefreshPageCheck::refusal(const QString& gameKey, const RefreshPage& page, const QVector<RefreshRecord>& records)
{
    const QString rest = QStringLiteral("The page was not loaded; the game stays to be loaded.");
    if (page.firstInvalid >= 0)
        return QStringLiteral("The page of game %1 was refused: %2 holds bytes that are not valid %3.\n\n%4")
            .arg(gameKey, placeName(records, page.firstInvalid), page.charset, rest);
    for (int i = 0; i < records.size(); ++i)
        if (records[i].payload.contains(QChar(u'\0')))
            return QStringLiteral("The page of game %1 was refused: %2 holds a NUL character.\n\n%3")
                .arg(gameKey, recordName(records, i), rest);
    return {};
}

} // namespace zorvex
