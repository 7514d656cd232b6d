/*
 * Lists and loads the themes. Three built-in palettes always come first, followed by each
 * subfolder of the themes folder whose theme file passes the RegularFile checks. palette() builds
 * a built-in directly and otherwise reads the theme file over the default palette, returning the
 * default with a message when it cannot. fallbackNote() explains why a saved theme folder is
 * missing from the list, and savedIndex() finds the saved name in a names() list.
 */
#include "settings/ThemeCatalog.h"

#include "data/RegularFile.h"
#include "data/ShownValue.h"
#include "settings/PaletteFile.h"

#include <QDir>
#include <QFileInfo>

namespace zorvex {

namespace {

// The ten colours a built-in theme sets; paletteOf() derives the other roles from them.
struct Colours {
    QColor window, windowText, base, alternateBase, text, button, buttonText, highlight, highlightedText, link;
};

QPalette paletteOf(const Colours& c)
{
    // Constructor order: window text, button, light (button at 150%), dark (button darker by 200),
    // mid (darker by 150), text, bright text, base, window.
    QPalette p(c.windowText, c.button, c.button.lighter(150), c.button.darker(200), c.button.darker(150), c.text,
               QColor(Qt::white), c.base, c.window);
    p.setColor(QPalette::ButtonText, c.buttonText);
    p.setColor(QPalette::AlternateBase, c.alternateBase);
    p.setColor(QPalette::Highlight, c.highlight);
    p.setColor(QPalette::HighlightedText, c.highlightedText);
    p.setColor(QPalette::Link, c.link);
    p.setColor(QPalette::ToolTipBase, QColor(Qt::white));
    p.setColor(QPalette::ToolTipText, QColor(Qt::black));
    p.setColor(QPalette::PlaceholderText, c.text.lighter(300));
    // The disabled grey follows the window text: dark text, as on a light theme, gives 0x80, and
    // light text gives 0x90.
    const QColor disabledText = c.windowText.lightness() < 128 ? QColor(0x80, 0x80, 0x80) : QColor(0x90, 0x90, 0x90);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    return p;
}

// The order matters: builtIn() tests entries [1] and [2], and any other name gets the first
// palette.
const QStringList kBuiltIn = {ThemeCatalog::kDefault, QStringLiteral("Graphite (internal)"),
                              QStringLiteral("Silver (internal)")};

} // namespace

ThemeCatalog::ThemeCatalog(QString themesFolder) : folder_(std::move(themesFolder)) {}

QStringList ThemeCatalog::builtInNames() { return kBuiltIn; }

QStringList ThemeCatalog::names() const
{
    QStringList names = kBuiltIn;
    const QDir dir(folder_);
    // With no folder, or a folder that is missing, only the built-in themes are listed.
    if (folder_.isEmpty() || !dir.exists()) return names;
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (RegularFile::problem(fileOf(sub), PaletteFile::kMaxBytes).isEmpty()) names << sub;
    return names;
}

QString ThemeCatalog::fileOf(const QString& name) const
{
    // Refuses names that could point outside the folder, and gives an empty path when there is no
    // folder.
    if (folder_.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".")
        || name == QLatin1String(".."))
        return {};
    return QDir(folder_).filePath(name + QLatin1Char('/') + kFileName);
}

QPalette ThemeCatalog::palette(const QString& name, QString* error) const
{
    // A built-in name is used even when a folder of that name exists.
    if (kBuiltIn.contains(name)) return builtIn(name);
    const QString file = fileOf(name);
    const QFileInfo entry(file);
    // A dangling symbolic link counts as present, so that read() reports what is wrong with it.
    if (file.isEmpty() || (!entry.exists() && !entry.isSymLink())) {
        if (error) *error = tr("no theme %1").arg(ShownValue::quoted(name));
        return builtIn(kDefault);
    }
    // Read with its checks, so that a file that is no longer what names() saw is named with why.
    const QPalette base = builtIn(kDefault);
    // On any read failure the default palette is returned, and `error` holds the reason.
    return PaletteFile::read(file, base, error).value_or(base);
}

QString ThemeCatalog::fallbackNote(const QStringList& names, const QString& saved) const
{
    const QString file = fileOf(saved);
    // A note is given only for a saved name that is not listed but is still a folder; a removed
    // folder gives none.
    if (names.contains(saved) || file.isEmpty() || !QFileInfo(QDir(folder_).filePath(saved)).isDir()) return {};
    const QString problem = RegularFile::problem(file, PaletteFile::kMaxBytes);
    if (problem.isEmpty()) return {};
    // This matches savedIndex(), which shows the first name for a saved name that is not listed.
    const QString shown = names.isEmpty() ? QString() : names.first();
    return tr("The saved theme %1 cannot be used: %2 %3. The theme %4 is shown instead.")
        .arg(ShownValue::quoted(saved), QDir::toNativeSeparators(file), problem, ShownValue::quoted(shown));
}

QPalette ThemeCatalog::builtIn(const QString& name)
{
    if (name == kBuiltIn[1]) {
        // Dark chrome; text fields stay light so that typed text reads as on paper.
        return paletteOf({QColor(0x3A, 0x3F, 0x46), QColor(0xEE, 0xEE, 0xEE), QColor(0xF4, 0xF4, 0xF4),
                          QColor(0xE6, 0xE6, 0xE6), QColor(Qt::black), QColor(0x4B, 0x52, 0x5B),
                          QColor(0xF2, 0xF2, 0xF2), QColor(0x2F, 0x6D, 0xB0), QColor(Qt::white),
                          QColor(0x9C, 0xC8, 0xF5)});
    }
    if (name == kBuiltIn[2]) {
        return paletteOf({QColor(0xC0, 0xC0, 0xC0), QColor(Qt::black), QColor(Qt::white), QColor(0xEE, 0xEE, 0xEE),
                          QColor(Qt::black), QColor(0xD4, 0xD0, 0xC8), QColor(Qt::black), QColor(0x0A, 0x24, 0x6A),
                          QColor(Qt::white), QColor(0x00, 0x00, 0xEE)});
    }
    return paletteOf({QColor(0xD9, 0xE4, 0xF2), QColor(Qt::black), QColor(Qt::white), QColor(0xEE, 0xF3, 0xFA),
                      QColor(Qt::black), QColor(0xC4, 0xD6, 0xEE), QColor(0x10, 0x20, 0x40), QColor(0x3D, 0x7B, 0xC8),
                      QColor(Qt::white), QColor(0x1A, 0x4F, 0x9C)});
}

int ThemeCatalog::savedIndex(const QStringList& names, const QString& saved)
{
    // Takes the last match. A saved name that is not in the list gives 0, the first entry.
    const qsizetype last = names.lastIndexOf(saved);
    return last < 0 ? 0 : int(last);
}

} // namespace zorvex
