#pragma once

#include <QString>

namespace zorvex {

// The sort mark of a grid column and the toggle a title click applies to it.
enum class SortMark { None, Descending, Ascending };

namespace SortToggle {
// none -> descending, descending -> ascending, ascending -> descending.
constexpr SortMark next(SortMark mark)
{
    return mark == SortMark::Descending ? SortMark::Ascending : SortMark::Descending;
}
// The client-side sort text for a field under a mark: "PTS DESC", "PTS ASC"; empty for none.
inline QString sortText(const QString& field, SortMark mark)
{
    if (mark == SortMark::None) return {};
    return field + (mark == SortMark::Descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
}
} // namespace SortToggle

} // namespace zorvex
