#pragma once

#include <QCoreApplication>
#include <QPalette>
#include <QString>
#include <QStringList>

namespace zorvex {

// The themes the settings panel offers: the built-in palettes, then every folder of the theme
// folder that holds an "Options.dat" palette file (by folder name, in name order). A palette
// file that is no regular file of at most PaletteFile::kMaxBytes (a FIFO, a device, a loop of
// links, a huge file) is not offered.
class ThemeCatalog {
    Q_DECLARE_TR_FUNCTIONS(ThemeCatalog)
public:
    static inline const QString kDefault = QStringLiteral("BlueGauze (internal)");
    static inline const QString kFileName = QStringLiteral("Options.dat");

    // themesFolder: the "Vthemes" folder; it need not exist.
    explicit ThemeCatalog(QString themesFolder);

    QStringList names() const;
    // The palette of a theme; the default's for a name that is no theme or whose file cannot be
    // read (why in error).
    QPalette palette(const QString& name, QString* error = nullptr) const;

    // When the saved theme is a folder of the theme folder that names() leaves out (its palette
    // file is missing, no regular file, too large), the message that says so and which theme is
    // shown instead; empty otherwise, also for a saved name that is no theme folder at all.
    QString fallbackNote(const QStringList& names, const QString& saved) const;

    static QStringList builtInNames();
    // The index of the last name equal to saved; 0 when none is.
    static int savedIndex(const QStringList& names, const QString& saved);

private:
    static QPalette builtIn(const QString& name);
    // The palette file of a theme folder's name; empty for a name that is no plain folder name.
    QString fileOf(const QString& name) const;

    QString folder_;
};

} // namespace zorvex
