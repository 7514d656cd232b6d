/*
 * Walks visible widget trees and turns each text a widget shows into one line
 * "name<TAB>kind<TAB>text". ofShownWindows and of choose the roots, collect recurses into visible
 * children that are not windows of their own, and own decides from the widget's class which texts
 * to take, using helpers for grid cells and graphics scene texts. Every line goes through add,
 * which drops blank texts and flattens line breaks and tabs so each text keeps to one line.
 */
#include "automation/WidgetTexts.h"

#include "grid/TitleButton.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

namespace zorvex {

namespace {

QString nameOf(const QWidget* widget)
{
    const QString name = widget->objectName();
    // A widget with no object name is named by its class, for example "(QLabel)".
    return name.isEmpty() ? QStringLiteral("(%1)").arg(QString::fromLatin1(widget->metaObject()->className())) : name;
}

void add(QStringList& lines, const QWidget* widget, const char* kind, QString text)
{
    // Texts of only white space are skipped, so an empty placeholder or tooltip leaves no line.
    if (text.trimmed().isEmpty()) return;
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    // A tab inside the text would be read as a field separator, so it becomes a space.
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    lines << nameOf(widget) + QLatin1Char('\t') + QLatin1String(kind) + QLatin1Char('\t') + text;
}

// The cells of the rows a grid shows on the screen, in its visible columns.
void addShownCells(QStringList& lines, const QTableView* grid)
{
    const QAbstractItemModel* model = grid->model();
    // With no rows there is nothing to read, and rowAt would only give -1.
    if (model->rowCount() == 0) return;
    // rowAt gives -1 outside the rows: the first row is clamped to 0, and when the viewport's
    // bottom edge lies past the last row, last falls back to the model's final row. Example: 3
    // rows in a tall grid give rowAt(height - 1) = -1, so rows 0 to 2 are read.
    const int first = std::max(grid->rowAt(0), 0);
    int last = grid->rowAt(grid->viewport()->height() - 1);
    if (last < 0) last = model->rowCount() - 1;
    for (int r = first; r <= last; ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            if (!grid->isColumnHidden(c)) add(lines, grid, "cell", model->index(r, c).data().toString());
}

// The texts drawn on a graphics view's scene: a chart's title, axes and legend, marks.
void addSceneTexts(QStringList& lines, const QGraphicsView* view)
{
    // Items come in ascending stacking order and hidden ones are skipped; only simple and rich
    // text items give lines, so a box behind a text adds nothing itself.
    const QList<QGraphicsItem*> items = view->scene()->items(Qt::AscendingOrder);
    for (const QGraphicsItem* item : items) {
        if (!item->isVisible()) continue;
        if (const auto* plain = qgraphicsitem_cast<const QGraphicsSimpleTextItem*>(item))
            add(lines, view, "drawn", plain->text());
        else if (const auto* rich = qgraphicsitem_cast<const QGraphicsTextItem*>(item))
            add(lines, view, "drawn", rich->toPlainText());
    }
}

} // namespace

QStringList WidgetTexts::ofShownWindows()
{
    QStringList lines;
    // Each visible top-level widget is a root, so modal dialogs and detail windows give their own
    // blocks of lines.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) collect(window, lines);
    return lines;
}

QStringList WidgetTexts::of(QWidget* root)
{
    QStringList lines;
    // A null or hidden root gives an empty list.
    if (root && root->isVisible()) collect(root, lines);
    return lines;
}

void WidgetTexts::collect(QWidget* widget, QStringList& lines)
{
    // A widget's own texts come before its children's, so lines follow the tree depth first in the
    // order of the children list.
    own(widget, lines);
    for (QObject* child : widget->children()) {
        auto* inner = qobject_cast<QWidget*>(child);
        // Windows of their own (dialogs, detail windows) are listed as top-level windows.
        if (inner && inner->isVisible() && !inner->isWindow()) collect(inner, lines);
    }
}

void WidgetTexts::own(QWidget* widget, QStringList& lines)
{
    // A window's title comes first, then at most one class-specific kind from the else-if chain
    // below, then the tooltip.
    if (widget->isWindow()) add(lines, widget, "window", widget->windowTitle());
    if (auto* label = qobject_cast<QLabel*>(widget)) add(lines, widget, "caption", label->text());
    else if (auto* button = qobject_cast<QAbstractButton*>(widget)) add(lines, widget, "caption", button->text());
    else if (auto* title = qobject_cast<TitleButton*>(widget)) add(lines, widget, "caption", title->text());
    else if (auto* group = qobject_cast<QGroupBox*>(widget)) add(lines, widget, "caption", group->title());
    else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        add(lines, widget, "text", edit->text());
        // The typed text and the placeholder are both listed under the kind text; whichever is
        // empty is dropped by add.
        add(lines, widget, "text", edit->placeholderText());
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        for (int i = 0; i < box->count(); ++i) add(lines, widget, "item", box->itemText(i));
    } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) add(lines, widget, "tab", tabs->tabText(i));
    } else if (auto* bar = qobject_cast<QTabBar*>(widget); bar && !qobject_cast<QTabWidget*>(widget->parentWidget())) {
        for (int i = 0; i < bar->count(); ++i) add(lines, widget, "tab", bar->tabText(i));
    } else if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
        const QAbstractItemModel* model = view->model();
        if (auto* grid = qobject_cast<QTableView*>(view)) {
            // A grid lists its column titles only while the horizontal header is visible, then the
            // cells of the rows on screen.
            if (grid->horizontalHeader()->isVisible())
                for (int c = 0; c < model->columnCount(); ++c)
                    add(lines, widget, "header", model->headerData(c, Qt::Horizontal).toString());
            addShownCells(lines, grid);
        } else if (qobject_cast<QTreeView*>(view)) {
            // A tree lists only its column titles, not its rows; a list view lists the first
            // column of every row, on screen or scrolled away.
            for (int c = 0; c < model->columnCount(); ++c)
                add(lines, widget, "header", model->headerData(c, Qt::Horizontal).toString());
        } else if (qobject_cast<QListView*>(view)) {
            for (int r = 0; r < model->rowCount(); ++r) add(lines, widget, "item", model->index(r, 0).data().toString());
        }
    } else if (auto* graphics = qobject_cast<QGraphicsView*>(widget); graphics && graphics->scene()) {
        addSceneTexts(lines, graphics);
    } else if (auto* status = qobject_cast<QStatusBar*>(widget)) {
        // A status bar gives only its temporary message; widgets placed in it are reached as
        // children by collect.
        add(lines, widget, "caption", status->currentMessage());
    }
    // The tooltip is checked for every widget, whatever its class.
    add(lines, widget, "tooltip", widget->toolTip());
}

} // namespace zorvex
