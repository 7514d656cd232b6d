#pragma once

#include <QtGlobal>
#include <array>

namespace zorvex {

// Which of the twenty detail-window slots are in use, and in what order they were opened.
class DetailSlotTable {
public:
    static constexpr int kSlotCount = 20;

    bool inUse(int slot) const { return valid(slot) && opened_[size_t(slot)] != 0; }
    int count() const;
    // The lowest free slot; -1 when all are in use.
    int firstFree() const;
    // The slot whose window was opened earliest among the open ones; -1 when none is open.
    int oldest() const;
    // True when the slot is in use and no other one is.
    bool onlyOne(int slot) const { return inUse(slot) && count() == 1; }

    void open(int slot);
    void close(int slot);

    static bool valid(int slot) { return slot >= 0 && slot < kSlotCount; }

private:
    std::array<quint64, kSlotCount> opened_{};  // 0: free; else the order of opening
    quint64 next_ = 1;
};

} // namespace zorvex
