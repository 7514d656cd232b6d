/*
 * Shows a stored season name with its leading word "Сезон" translated and the rest kept; any other
 * name is returned as stored.
 */
#include "language/SeasonNames.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace zorvex {

QString SeasonNames::shown(const QString& stored)
{
    // "Сезон 2026-2027" captures "2026-2027"; a name with nothing after the space fails \S and is
    // left as stored.
    static const QRegularExpression season(QStringLiteral("^Сезон (\\S.*)$"));
    const QRegularExpressionMatch match = season.match(stored);
    if (!match.hasMatch()) return stored;
    return QCoreApplication::translate("zorvex::SeasonNames", "Сезон %1").arg(match.captured(1));
}

} // namespace zorvex
