#pragma once

namespace zorvex {

// The two side panels share one place at the right edge: showing one hides the other.
// A panel is hidden at left -772 and shown at 772 (its left is negated on each press).
namespace PanelToggle {
constexpr int kHiddenLeft = -772;
struct Lefts {
    int pressed;  // the panel whose button was pressed
    int other;    // the other panel
};
inline Lefts press(int pressedLeft) { return {-pressedLeft, kHiddenLeft}; }
} // namespace PanelToggle

} // namespace zorvex
