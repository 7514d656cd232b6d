#pragma once

class QApplication;

namespace zorvex {

// The program's look: Fusion style, silver windows, the fonts the views name mapped to
// fonts of this system.
namespace AppLook {
void apply(QApplication& app);
} // namespace AppLook

} // namespace zorvex
