#pragma once

class QApplication;
class QPalette;

namespace zorvex {

// The program's look: Fusion style, silver windows, the fonts the views name mapped to
// fonts of this system.
namespace AppLook {
void apply(QApplication& app);
// Puts the palette of a theme on the whole program at once (tool tips stay black on white).
void setPalette(const QPalette& palette);
} // namespace AppLook

} // namespace zorvex
