/*
 * Text helpers used in building and reading queries: an ODBC date literal made through
 * SqlText::date, the characters of a text that change when lower-cased, a literal left-to-right
 * replace, and the cutting of a list of fixed-width table names.
 */
#include "data/QueryHelpers.h"

#include "data/SqlText.h"

#include <QLocale>
#include <cmath>

namespace zorvex {

QString DateToODBC(const QDate& date) { return SqlText::date(date); }

QString DateToODBC(const QDateTime& dateTime) { return SqlText::date(dateTime.date()); }

QString UpperOUT(const QString& text)
{
    // Character by character, so that a letter whose lower case is longer ("İ" becomes "i" and
    // a combining dot) shifts nothing after it.
    const QLocale locale = QLocale::system();
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is lower-cased as one character. A high surrogate at the very end of
        // the text is taken on its own.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (locale.toLower(character) != character) result += character;
        i += length - 1;
    }
    return result;
}

QString Replace(const QString& text, const QString& search, const QString& replacement)
{
    // An empty search would match at every position and never advance, so the text comes back
    // unchanged.
    if (search.isEmpty()) return text;
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(search, from, Qt::CaseSensitive);
        if (at < 0) break;
        result += text.mid(from, at - from) + replacement;
        // The search resumes after the match: "aaa" with "aa" replaced by "b" gives "ba".
        from = at + search.size();
    }
    return result + text.mid(from);
}

QStringList splitTableList(const QString& list)
{
    QStringList names;
    QString rest = list;
    // The count is rounded, not truncated. "ps07,ts07" (9 characters) gives (9 + 1) / 5 = 2 names.
    // "ps07,ts" (7 characters) gives 1.6, rounded to 2, so the names are "ps07" and "ts".
    const int count = int(std::lround((list.size() + 1) / 5.0));
    for (int i = 0; i < count; ++i) {
        names << rest.left(4);
        rest = rest.mid(5);
    }
    return names;
}

} // namespace zorvex
