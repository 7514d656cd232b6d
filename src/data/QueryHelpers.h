#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace zorvex {

// "{d'yyyy-mm-dd'}" for a date; the time of day is ignored.
QString DateToODBC(const QDate& date);
QString DateToODBC(const QDateTime& dateTime);
// The characters of the text that change when lower-cased (Cyrillic capitals count), in order.
QString UpperOUT(const QString& text);
// Every occurrence of search replaced, left to right; inserted text is not searched again.
QString Replace(const QString& text, const QString& search, const QString& replacement);

} // namespace zorvex
