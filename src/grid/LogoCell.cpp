/*
 * Decides which grid cells show a team logo and works out where the logo and the name without its
 * leading blanks go in such a cell.
 */
#include "grid/LogoCell.h"

#include "data/ResultSet.h"

#include <algorithm>

namespace zorvex {

std::optional<int> LogoCell::teamKey(const ResultSet& rows, int row, int column)
{
    if (rows.isEmpty() || rows.fieldName(column).compare(QLatin1String("c2"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const Value& key = rows.value(row, QStringLiteral("BTADR"));
    if (key.isNull()) return std::nullopt;
    return int(key.toInt());
}

QRect LogoCell::logoRect(const QRect& cell, const QSize& logo)
{
    // An empty logo size or a cell without height gives a null rectangle.
    if (logo.isEmpty() || cell.height() <= 0) return {};
    const int height = std::min(logo.height(), cell.height());
    // A 24 x 24 logo in an 18-pixel row becomes 18 x 18, two pixels from the left edge and (18 -
    // 18) / 2 = 0 from the top.
    const int width = logo.height() == height ? logo.width() : logo.width() * height / logo.height();
    const QPoint at = logoPosition(cell) + QPoint(0, (cell.height() - height) / 2);
    return {at, QSize(width, height)};
}

QString LogoCell::shownText(const QString& text)
{
    int start = 0;
    while (start < text.size() && text[start] == QLatin1Char(' ')) ++start;
    return text.mid(start);
}

} // namespace zorvex
