#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace zorvex {

// "{d'yyyy-mm-dd'}" for a date; the time of day is ignored.
QString DateToODBC(const QDate& date);
QString DateToODBC(const QDateTime& dateTime);
// The characters of the text that change when lower-cased (Cyrillic capitals count), in order.
QString UpperOUT(const QString& text);
// Every occurrence of search replaced, left to right; inserted text is not searched again.
QString Replace(const QString& text, const QString& search, const QString& replacement);
// Names of a comma-separated list of four-character table names, cut as the views cut them:
// (length + 1) / 5 names, each the first four characters of the rest, five characters apart.
QStringList splitTableList(const QString& list);

} // namespace zorvex
