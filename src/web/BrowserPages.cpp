/*
 * Builds a tab's bracketed address caption from a short name or from the address's capital
 * letters.
 */
#include "web/BrowserPages.h"

#include "data/QueryHelpers.h"

namespace zorvex::BrowserPages {

QString addressCaption(const QString& address, const QString& shortName)
{
    const QString inner = shortName.isEmpty() ? UpperOUT(address) : shortName.toUpper();
    return QLatin1Char('[') + inner + QLatin1Char(']');
}

} // namespace zorvex::BrowserPages
