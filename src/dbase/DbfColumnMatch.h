#pragma once

#include "dbase/DbfField.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace zorvex {

// Which column of a league table each field of its dBase file fills.
class DbfColumnMatch {
public:
    struct Added {
        QString name;
        QString sqlType;
    };

    // Fields match columns by name without regard to case. In a table the program reads by
    // position (settings), field i fills column i whatever its name. Fields the table lacks
    // become new columns with their own name and type, after the table's own. Throws
    // DbfError naming `file` when a new column would take the name of one already there.
    static DbfColumnMatch match(const QString& file, const std::vector<DbfField>& fields, const QStringList& columns,
                                bool byPosition);

    // Per field, the column it fills.
    const QStringList& targets() const { return targets_; }
    // Columns to add to the table, in field order.
    const std::vector<Added>& added() const { return added_; }
    // Columns of the table that no field fills (they stay empty).
    const QStringList& unfilled() const { return unfilled_; }

private:
    QStringList targets_;
    std::vector<Added> added_;
    QStringList unfilled_;
};

} // namespace zorvex
