/*
 * Pairs each field of a dBase file with a column of the target table, by case-insensitive name or
 * by position. It takes each column at most once from a shrinking list of free columns. A field
 * left without a column becomes a column to add, named after the field. Columns that no field took
 * are reported as unfilled.
 */
#include "dbase/DbfColumnMatch.h"

#include "dbase/DbfError.h"

namespace zorvex {

DbfColumnMatch DbfColumnMatch::match(const QString& file, const std::vector<DbfField>& fields, const QStringList& columns,
                                     bool byPosition)
{
    DbfColumnMatch result;
    QStringList free = columns;
    // Removes the matched column from free so that no second field can take it. Returns the
    // column's own spelling, or an empty string when no free column matches.
    auto takeColumn = [&](const QString& column) {
        for (qsizetype i = 0; i < free.size(); ++i)
            if (free.at(i).compare(column, Qt::CaseInsensitive) == 0) {
                const QString taken = free.takeAt(i);
                return taken;
            }
        return QString();
    };
    for (size_t i = 0; i < fields.size(); ++i) {
        const QString name = fields[i].displayName();
        // By position, field i only tries the column at position i, and only while that column is
        // still free. A field past the last column gets none.
        QString column = byPosition ? (qsizetype(i) < columns.size() ? takeColumn(columns.at(qsizetype(i))) : QString())
                                    : takeColumn(name);
        if (column.isEmpty()) {
            // The check scans every column, taken ones too. For example, with two fields named PTS
            // and one column PTS, the second field finds PTS taken and would clash, so it throws.
            const bool clash = std::any_of(columns.begin(), columns.end(),
                                           [&](const QString& c) { return c.compare(name, Qt::CaseInsensitive) == 0; });
            if (clash)
                throw DbfError(file, QStringLiteral("field %1 (number %2) would take the name of a column that another "
                                                    "field fills")
                                         .arg(name)
                                         .arg(i + 1));
            column = name;
            result.added_.push_back({name, fields[i].sqlType()});
        }
        result.targets_ << column;
    }
    // Whatever is left in free was filled by no field.
    result.unfilled_ = free;
    return result;
}

} // namespace zorvex
