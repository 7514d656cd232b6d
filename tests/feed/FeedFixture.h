#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>
#include <QString>
#include <ostream>

// Texts in the messages of failed checks.
inline std::ostream& operator<<(std::ostream& os, const QString& text) { return os << text.toStdString(); }

namespace zorvex::testfeed {

// A file of tests/feed/fixtures.
inline QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(ZORVEX_FEED_FIXTURES "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A JSON object with one value replaced at a path of object keys and array indexes
// ("game/homeTeam/players/0/statistics/points"); an invalid value removes the field.
QByteArray replaced(const QByteArray& json, const QString& path, const QJsonValue& value);

} // namespace zorvex::testfeed
