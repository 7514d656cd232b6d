/*
 * Vets a season table name before it enters query text: plain ASCII letters and digits, not a
 * league table, and present in the catalog, in that order.
 */
#include "data/SeasonTableNames.h"

#include "data/OutsideStatementRules.h"
#include "data/SchemaCatalog.h"

namespace zorvex {

bool SeasonTableNames::isPlainName(const QString& name)
{
    if (name.isEmpty()) return false;
    // Explicit ranges rather than QChar::isLetterOrNumber, so "ps07" passes but "ps07;", "ps 07"
    // or non-ASCII letters fail.
    for (const QChar c : name)
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) return false;
    return true;
}

QString SeasonTableNames::problem(const SchemaCatalog& catalog, const QString& name)
{
    constexpr qsizetype kShown = 40;
    // A long name is cut to 40 characters plus an ellipsis, so the message stays short.
    const QString shown = name.size() <= kShown ? name : name.left(kShown) + QStringLiteral("…");
    if (!isPlainName(name)) return QStringLiteral("\"%1\" is not a plain table name (letters and digits)").arg(shown);
    if (OutsideStatementRules::leagueTables().contains(name, Qt::CaseInsensitive))
        return QStringLiteral("%1 is one of the league's own tables, not a season table").arg(shown);
    if (!catalog.tableColumns(name.toStdString())) return QStringLiteral("there is no table %1").arg(shown);
    return {};
}

} // namespace zorvex
