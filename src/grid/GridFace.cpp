/*
 * Swaps the designed family for its narrow substitute; any other family passes unchanged.
 */
#include "grid/GridFace.h"

namespace zorvex::GridFace {

QString family(const QString& designedFamily)
{
    if (designedFamily == QLatin1String("MS Sans Serif")) return QStringLiteral("Liberation Sans Narrow");
    return designedFamily;
}

} // namespace zorvex::GridFace
