/*
 * Keeps the tab positions of the eight browser page slots in lefts_, where kFreeLeft marks a free
 * slot. open and close keep the open tabs packed kStep apart from kFirstLeft, so a tab's left
 * position also gives its opening order, and oldestOpen relies on that.
 */
#include "web/BrowserSlots.h"

namespace zorvex {

BrowserSlots::Opened BrowserSlots::open()
{
    Opened opened{-1, false};
    // The loop stops at the first free slot, so the lowest one is taken.
    for (int s = 0; s < kCount && opened.slot < 0; ++s)
        if (!isOpen(s)) opened.slot = s;
    if (opened.slot < 0) {
        opened.slot = oldestOpen();
        opened.replaced = true;
        close(opened.slot);
    }
    // The new slot is still free here, so it is not in openCount. With two tabs open, the new one
    // stands at 3 + 102 * 2 = 207.
    lefts_[size_t(opened.slot)] = kFirstLeft + kStep * openCount();
    return opened;
}

int BrowserSlots::close(int slot)
{
    if (!isOpen(slot)) return highestOpen();
    const int closedLeft = lefts_[size_t(slot)];
    for (int& left : lefts_)
        if (left != kFreeLeft && left > closedLeft) left -= kStep;
    lefts_[size_t(slot)] = kFreeLeft;
    return highestOpen();
}

int BrowserSlots::openCount() const
{
    int count = 0;
    for (int s = 0; s < kCount; ++s) count += isOpen(s) ? 1 : 0;
    return count;
}

int BrowserSlots::highestOpen() const
{
    for (int s = kCount - 1; s >= 0; --s)
        if (isOpen(s)) return s;
    return -1;
}

int BrowserSlots::oldestOpen() const
{
    int oldest = -1;
    for (int s = 0; s < kCount; ++s)
        if (isOpen(s) && (oldest < 0 || left(s) < left(oldest))) oldest = s;
    return oldest;
}

int BrowserSlots::slotOfName(const QString& name)
{
    // The slot digit is index 6: "brMPan3" gives 3, while "brMPan" or "brMPanX" gives -1.
    if (name.size() < 7 || !name[6].isDigit()) return -1;
    const int slot = name[6].digitValue();
    return valid(slot) ? slot : -1;
}

} // namespace zorvex
