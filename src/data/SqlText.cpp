/*
 * Turns values into literal query text: quoted strings, numbers and date literals.
 */
#include "data/SqlText.h"

#include <QLocale>

namespace zorvex::SqlText {

QString quote(const QString& text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

// The shortest form that reads back the same value, with a point in every locale: 0.1 gives "0.1".
QString number(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }
QString number(qint64 value) { return QString::number(value); }
QString number(int value) { return QString::number(value); }

QString date(const QDate& d) { return QStringLiteral("{d'") + d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("'}"); }

} // namespace zorvex::SqlText
