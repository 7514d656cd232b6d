/*
 * Tracks slot use with one counter per slot: 0 is free, otherwise the value of next_ when the slot
 * was opened, so the smallest non-zero value marks the oldest window.
 */
#include "details/DetailSlotTable.h"

namespace zorvex {

int DetailSlotTable::count() const
{
    int n = 0;
    for (const quint64 o : opened_) n += o != 0 ? 1 : 0;
    return n;
}

int DetailSlotTable::firstFree() const
{
    for (int s = 0; s < kSlotCount; ++s)
        if (!inUse(s)) return s;
    return -1;
}

int DetailSlotTable::oldest() const
{
    int found = -1;
    for (int s = 0; s < kSlotCount; ++s)
        if (inUse(s) && (found < 0 || opened_[size_t(s)] < opened_[size_t(found)])) found = s;
    return found;
}

void DetailSlotTable::open(int slot)
{
    // next_ starts at 1 and only grows, so an open slot never reads as free.
    if (valid(slot)) opened_[size_t(slot)] = next_++;
}

void DetailSlotTable::close(int slot)
{
    if (valid(slot)) opened_[size_t(slot)] = 0;
}

} // namespace zorvex
