#include "grid/LogoCell.h"

#include "data/ResultSet.h"

namespace zorvex {

std::optional<int> LogoCell::teamKey(const ResultSet& rows, int row, int column)
{
    if (rows.isEmpty() || rows.fieldName(column).compare(QLatin1String("c2"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const Value& key = rows.value(row, QStringLiteral("BTADR"));
    if (key.isNull()) return std::nullopt;
    return int(key.toInt());
}

} // namespace zorvex
