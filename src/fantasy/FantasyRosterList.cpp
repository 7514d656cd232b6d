/*
 * Keeps a single-selection list of roster lines whose texts change in place. A double click passes
 * the current line through FantasyRosterLines::toggleReserve, and Up or Down swaps its text with
 * the neighbour's. lines and setLines read or replace the whole list in order. Each change acts on
 * the current item only while it is also selected.
 */
#include "fantasy/FantasyRosterList.h"

#include "models/FantasyRosterLines.h"

#include <QKeyEvent>

namespace zorvex {

FantasyRosterList::FantasyRosterList(const QString& name, const QRect& geometry, QWidget* parent) : QListWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The ids lie beyond the visible width on purpose: no horizontal scrolling to them.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    connect(this, &QListWidget::itemDoubleClicked, this, &FantasyRosterList::toggleReserve);
}

QStringList FantasyRosterList::lines() const
{
    QStringList lines;
    for (int i = 0; i < count(); ++i) lines << item(i)->text();
    return lines;
}

void FantasyRosterList::setLines(const QStringList& lines)
{
    clear();
    addItems(lines);
}

void FantasyRosterList::append(const QString& line) { addItem(line); }

void FantasyRosterList::toggleReserve()
{
    QListWidgetItem* line = currentItem();
    // A current item whose selection was cleared is left unchanged.
    if (!line || !line->isSelected()) return;
    line->setText(FantasyRosterLines::toggleReserve(line->text()));
}

void FantasyRosterList::removeSelected()
{
    QListWidgetItem* line = currentItem();
    // takeItem only unlinks the item from the list, so it is deleted here.
    if (line && line->isSelected()) delete takeItem(row(line));
}

void FantasyRosterList::mousePressEvent(QMouseEvent* event)
{
    // Emitted before the base handling, so listeners get it before the press changes the
    // selection.
    emit touched();
    QListWidget::mousePressEvent(event);
}

void FantasyRosterList::keyPressEvent(QKeyEvent* event)
{
    const int at = currentRow();
    const bool selected = currentItem() && currentItem()->isSelected();
    // Any key but Up or Down gives -1, and Up on row 0 also gives -1; the range check below
    // rejects both.
    const int other = event->key() == Qt::Key_Up ? at - 1 : event->key() == Qt::Key_Down ? at + 1 : -1;
    // Only the texts are exchanged, and the items stay in their rows.
    if (selected && other >= 0 && other < count() && at >= 0) {
        const QString moved = item(at)->text();
        item(at)->setText(item(other)->text());
        item(other)->setText(moved);
    }
    // The list's own handling then moves the selection with the line.
    QListWidget::keyPressEvent(event);
}

} // namespace zorvex
