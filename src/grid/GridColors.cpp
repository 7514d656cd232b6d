/*
 * Converts between QColor and the grids' blue-high "$BBGGRR" texts and colour values, and picks a
 * column's paint from its marker.
 */
#include "grid/GridColors.h"

#include <cctype>

namespace zorvex::GridColors {

std::optional<QColor> fromBgrText(const QString& text)
{
    if (text.size() != 7 || text[0] != QLatin1Char('$')) return std::nullopt;
    for (int i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i].toLatin1()))) return std::nullopt;
    return fromBgrValue(text.mid(1).toUInt(nullptr, 16));
}

QColor fromBgrValue(quint32 value)
{
    // The low byte is red: 0x0000FF gives RGB(255, 0, 0).
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QString toBgrText(const QColor& color)
{
    const uint value = uint(color.blue()) << 16 | uint(color.green()) << 8 | uint(color.red());
    // Zero-pads to six digits, so red 10 alone gives "$00000A".
    return QStringLiteral("$%1").arg(value, 6, 16, QLatin1Char('0')).toUpper();
}

QColor columnColor(const QString& marker)
{
    // A marker without "$", or a malformed "$" marker, paints white.
    if (!marker.startsWith(QLatin1Char('$'))) return kWhite;
    return fromBgrText(marker).value_or(kWhite);
}

} // namespace zorvex::GridColors
