#include "data/QueryHelpers.h"

#include "data/SqlText.h"

#include <QLocale>
#include <cmath>

namespace zorvex {

QString DateToODBC(const QDate& date) { return SqlText::date(date); }

QString DateToODBC(const QDateTime& dateTime) { return SqlText::date(dateTime.date()); }

QString UpperOUT(const QString& text)
{
    const QString lower = QLocale::system().toLower(text);
    QString result;
    // Compare position by position, as long as lower-casing kept the length.
    const qsizetype n = std::min(text.size(), lower.size());
    for (qsizetype i = 0; i < n; ++i)
        if (text[i] != lower[i]) result += text[i];
    return result;
}

QString Replace(const QString& text, const QString& search, const QString& replacement)
{
    if (search.isEmpty()) return text;
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(search, from, Qt::CaseSensitive);
        if (at < 0) break;
        result += text.mid(from, at - from) + replacement;
        from = at + search.size();
    }
    return result + text.mid(from);
}

QStringList splitTableList(const QString& list)
{
    QStringList names;
    QString rest = list;
    const int count = int(std::lround((list.size() + 1) / 5.0));
    for (int i = 0; i < count; ++i) {
        names << rest.left(4);
        rest = rest.mid(5);
    }
    return names;
}

} // namespace zorvex
