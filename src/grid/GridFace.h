#pragma once

#include <QString>

namespace zorvex {

// The face the grids draw their cells in. The grids were laid out for a narrow bitmap face
// ("MS Sans Serif"); its substitute here is the narrow member of the same metric family, so
// that names with their position, team names and shooting lines fit the columns as designed.
namespace GridFace {
QString family(const QString& designedFamily);
} // namespace GridFace

} // namespace zorvex
