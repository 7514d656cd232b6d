/*
 * Lists the held image indexes in ascending order, whatever the hash order.
 */
#include "grid/ImageList.h"

#include <algorithm>

namespace zorvex {

QList<int> ImageList::indexes() const
{
    QList<int> keys = images_.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace zorvex
