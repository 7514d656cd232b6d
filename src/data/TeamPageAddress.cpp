/*
 * Builds a team's page address from a base address and a team code.
 */
#include "data/TeamPageAddress.h"

#include <QHash>

namespace zorvex {

QString TeamPageAddress::code(const QString& teamName)
{
    static const QHash<QString, QString> kExceptions = {
        {QStringLiteral("LA Lakers"), QStringLiteral("lal")},   {QStringLiteral("LA Clippers"), QStringLiteral("lac")},
        {QStringLiteral("Golden State"), QStringLiteral("gsw")}, {QStringLiteral("New Orleans"), QStringLiteral("nor")},
        {QStringLiteral("San Antonio"), QStringLiteral("sas")}, {QStringLiteral("New York"), QStringLiteral("nyk")},
        {QStringLiteral("New Jersey"), QStringLiteral("njn")},
    };
    // Exceptions match the whole name exactly, case included; any other name gives its first three
    // letters lowered, so "Boston" gives "bos".
    const auto found = kExceptions.constFind(teamName);
    return found != kExceptions.constEnd() ? *found : teamName.left(3).toLower();
}

QString TeamPageAddress::of(const QString& base, const QString& teamName)
{
    QString root = base.trimmed();
    while (root.endsWith(QLatin1Char('/'))) root.chop(1);
    return root + kPath + code(teamName);
}

} // namespace zorvex
