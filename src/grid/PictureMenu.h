#pragma once

#include <QObject>

class QPoint;
class QWidget;

namespace zorvex {

// "Copy" (the picture to the clipboard) and "Save as PNG..." on the context menu of a widget
// shown as a picture (the charts), as the grids have Copy and Save as CSV.
class PictureMenu : public QObject {
    Q_OBJECT
public:
    // Installs the menu on the widget; the object lives as long as the widget.
    static void install(QWidget* widget);

    static void copy(QWidget* widget);
    // Writes the widget's picture as PNG; false when the file cannot be written.
    static bool save(QWidget* widget, const QString& file);

private:
    explicit PictureMenu(QWidget* widget);
    void showMenu(const QPoint& position);

    QWidget* widget_;
};

} // namespace zorvex
