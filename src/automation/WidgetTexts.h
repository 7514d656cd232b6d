#pragma once

#include <QStringList>

class QWidget;

namespace zorvex {

// Every text the shown windows put before the user, one line per text:
// "objectName<TAB>kind<TAB>text". Kinds: window (a window's title), caption (a label's or a
// button's text, a status bar's message), text (a text box), item (of a drop-down or a list),
// tab (a tab's title), header (a grid's shown column title), cell (of the rows a grid shows),
// drawn (a text on a chart or another graphics view: titles, axes, legend, marks), tooltip.
// A control without an object name is named by its class in brackets. Line breaks inside a
// text are written as "\n", tabs as spaces.
//
// It shows what is left untranslated: the "texts" action of a scripted run prints it.
class WidgetTexts {
public:
    // The texts of every visible top-level window and the visible controls inside it.
    static QStringList ofShownWindows();
    // The texts of one widget and its visible descendants.
    static QStringList of(QWidget* root);

private:
    static void collect(QWidget* widget, QStringList& lines);
    static void own(QWidget* widget, QStringList& lines);
};

} // namespace zorvex
