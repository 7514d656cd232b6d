/*
 * Adds a right-click menu to a widget that copies its rendered picture to the clipboard or writes
 * it as a PNG file. install creates a PictureMenu with the widget as its QObject parent, so it
 * goes with the widget; the menu itself is built anew for each request and shown at the click
 * point.
 */
#include "grid/PictureMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QWidget>

namespace zorvex {

void PictureMenu::install(QWidget* widget)
{
    // The pointer is not kept: the widget as parent owns the object.
    new PictureMenu(widget);
}

PictureMenu::PictureMenu(QWidget* widget) : QObject(widget), widget_(widget)
{
    // With CustomContextMenu the widget emits customContextMenuRequested with the position in its
    // own coordinates, which showMenu maps to screen coordinates.
    widget_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget_, &QWidget::customContextMenuRequested, this, &PictureMenu::showMenu);
}

void PictureMenu::copy(QWidget* widget)
{
    QApplication::clipboard()->setPixmap(widget->grab());
}

bool PictureMenu::save(QWidget* widget, const QString& file)
{
    return widget->grab().save(file, "PNG");
}

void PictureMenu::showMenu(const QPoint& position)
{
    QMenu menu(widget_);
    QAction* copyAction = menu.addAction(QStringLiteral("Copy"));
    QAction* saveAction = menu.addAction(QStringLiteral("Save as PNG..."));
    // exec waits for a choice and returns nullptr when the menu is dismissed, which matches
    // neither action.
    QAction* chosen = menu.exec(widget_->mapToGlobal(position));
    if (chosen == copyAction) {
        copy(widget_);
    } else if (chosen == saveAction) {
        QString file = QFileDialog::getSaveFileName(widget_, QStringLiteral("Save as PNG..."), QString(),
                                                    QStringLiteral("PNG (*.png)"));
        if (file.isEmpty()) return;
        // "chart" becomes "chart.png", while "Chart.PNG" stays as typed because the test ignores
        // case.
        if (!file.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) file += QLatin1String(".png");
        if (!save(widget_, file))
            QMessageBox::critical(widget_, QApplication::applicationName(), QStringLiteral("Cannot write ") + file);
    }
}

} // namespace zorvex
