#pragma once

class QWidget;

namespace zorvex {

// Whether a widget with the keyboard focus takes typed text: an editable line, text box, spin
// box or combo box, or a web page (whose forms take typing). Window-wide key shortcuts that are
// plain characters, such as the space bar, leave such a widget its keys.
class TextEntry {
public:
    static bool takesTyping(const QWidget* focused);
};

} // namespace zorvex
