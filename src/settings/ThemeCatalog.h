#pragma once

#include <QPalette>
#include <QString>
#include <QStringList>

namespace zorvex {

// The themes the settings panel offers: the built-in palettes, then every folder of the theme
// folder that holds an "Options.dat" palette file (by folder name, in name order).
class ThemeCatalog {
public:
    static inline const QString kDefault = QStringLiteral("BlueGauze (internal)");
    static inline const QString kFileName = QStringLiteral("Options.dat");

    // themesFolder: the "Vthemes" folder; it need not exist.
    explicit ThemeCatalog(QString themesFolder);

    QStringList names() const;
    // The palette of a theme; the default's for a name that is no theme or whose file cannot be
    // read (why in error).
    QPalette palette(const QString& name, QString* error = nullptr) const;

    static QStringList builtInNames();
    // The index of the last name equal to saved; 0 when none is.
    static int savedIndex(const QStringList& names, const QString& saved);

private:
    static QPalette builtIn(const QString& name);

    QString folder_;
};

} // namespace zorvex
