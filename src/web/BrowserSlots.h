#pragma once

#include <QColor>
#include <QString>
#include <array>

namespace zorvex {

// The eight page slots of the browser tab and where their tabs stand. A slot is free exactly
// when its tab stands at kFreeLeft; open tabs are packed from the left in the order they were
// opened, the n-th at 3 + 102 n. No widgets: the tab moves its panels where this says.
class BrowserSlots {
public:
    static constexpr int kCount = 8;
    static constexpr int kFreeLeft = -500;
    static constexpr int kFirstLeft = 3;
    static constexpr int kStep = 102;
    static inline const QColor kTabColour{248, 248, 248};
    static inline const QColor kSelectedColour{232, 233, 238};

    struct Opened {
        int slot;
        bool replaced;  // the slot held the oldest page, which the new one takes the place of
    };

    // Takes the lowest free slot and places its tab after the open ones. With every slot in
    // use, the oldest page (the leftmost tab) is closed first and its slot takes the new page.
    Opened open();
    // Frees the slot; the tabs to its right move one place left. Returns the open slot with the
    // highest number (to be shown), or -1 when none is open. A free slot changes nothing.
    int close(int slot);

    int left(int slot) const { return valid(slot) ? lefts_[size_t(slot)] : kFreeLeft; }
    bool isOpen(int slot) const { return left(slot) != kFreeLeft; }
    int openCount() const;
    int highestOpen() const;
    int oldestOpen() const;

    // The slot number in a tab panel's or close button's name: its seventh character
    // ("brMPan3", "brMBut3"); -1 when that is no slot number.
    static int slotOfName(const QString& name);
    static QString panelName(int slot) { return QStringLiteral("brMPan%1").arg(slot); }
    static QString closeButtonName(int slot) { return QStringLiteral("brMBut%1").arg(slot); }

private:
    static bool valid(int slot) { return slot >= 0 && slot < kCount; }

    std::array<int, kCount> lefts_{kFreeLeft, kFreeLeft, kFreeLeft, kFreeLeft,
                                   kFreeLeft, kFreeLeft, kFreeLeft, kFreeLeft};
};

} // namespace zorvex
