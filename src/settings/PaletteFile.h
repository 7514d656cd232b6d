#pragma once

#include <QCoreApplication>
#include <QPalette>
#include <QString>
#include <optional>

namespace zorvex {

// A theme folder's "Options.dat": a palette as text, one colour role a line, in the
// [Palette] section (lines of other sections, empty lines and lines starting with ';' or '#'
// are skipped):
//
//     [Palette]
//     Window=#D6E2F0
//     WindowText=#000000
//     Disabled.WindowText=#808080
//
// A role name is a QPalette colour role (Window, WindowText, Base, AlternateBase, Text, Button,
// ButtonText, Highlight, HighlightedText, ToolTipBase, ToolTipText, Light, Midlight, Mid, Dark,
// Shadow, BrightText, Link, LinkVisited, PlaceholderText), alone for every group or after
// "Active.", "Inactive." or "Disabled." for one. A role not given keeps the base palette's colour.
//
// The file must be a regular file (a symbolic link to one is followed) of at most kMaxBytes;
// messages quote at most a few hundred characters of a line.
class PaletteFile {
    Q_DECLARE_TR_FUNCTIONS(PaletteFile)
public:
    // A palette takes a few hundred bytes; a theme file of more than this is refused unread.
    static constexpr qint64 kMaxBytes = 1024 * 1024;

    // The palette of the text over base; nothing (and why in error) when a line names no role,
    // a colour cannot be read, or the text sets no colour at all.
    static std::optional<QPalette> parse(const QString& text, const QPalette& base, QString* error = nullptr);
    // The same for a file; a file that cannot be read gives nothing. The error names the file.
    static std::optional<QPalette> read(const QString& path, const QPalette& base, QString* error = nullptr);
};

} // namespace zorvex
