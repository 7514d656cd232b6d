#pragma once

#include <QString>
#include <optional>

namespace zorvex {

// One action of a script that drives the window (--do / --do-file).
struct ScriptAction {
    enum class Verb { Click, DblClick, Cell, Title, Select, Type, Key, Check, Tab, Dump, Marks, Windows, Geometry,
                      Answer, Shot, Wait, Resize, Texts, Echo, Cpu };
    Verb verb = Verb::Click;
    QString target;   // object name of the control (empty for windows, answer, shot, wait)
    QString text;     // the rest: item text, typed text, key name, title caption, file, echoed line...
    int index = -1;   // "#N" of select and tab; row of dblclick and cell
    int column = -1;  // column of cell
    bool on = false;  // check on|off, answer yes|no
    int milliseconds = 0;
    int width = 0;    // of resize: the window's new size
    int height = 0;
    QString source;   // the line as written

    // Parses one line; on a bad line returns nothing and sets error (naming the line).
    static std::optional<ScriptAction> parse(const QString& line, QString& error);
};

} // namespace zorvex
