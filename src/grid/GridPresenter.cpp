/*
 * Decorates result grids with title strips of its own and sorts rows on title clicks. The
 * presenter keeps one Slot per grid in slots_; the slot's QPointers track the grid and the
 * decoration widgets created as the grid's children. Magic asks TitleStripGeometry for a layout
 * and builds a button per item. GtClick recovers the slot and column from a button's name and
 * hint, so it works only while that slot still holds the grid. MagicD frees a slot's widgets
 * through release, which defers their deletion.
 */
#include "grid/GridPresenter.h"

#include "grid/GridColors.h"
#include "grid/GridTitles.h"
#include "grid/GridView.h"
#include "grid/ResultSetModel.h"
#include "grid/SortMark.h"
#include "grid/TitleButton.h"
#include "grid/TitleButtonRef.h"
#include "grid/TitleStripGeometry.h"

#include <QFrame>
#include <QLinearGradient>
#include <QTableView>

namespace zorvex {

namespace {

// An opaque plain panel of one colour.
QFrame* plainPanel(QWidget* parent, const QRect& geometry, const QColor& color)
{
    // Auto-filled with its Window colour, so the panel paints opaquely over the grid beneath it.
    auto* panel = new QFrame(parent);
    panel->setFrameShape(QFrame::NoFrame);
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, color);
    panel->setPalette(p);
    panel->setGeometry(geometry);
    panel->show();
    return panel;
}

// The raised bar face used for the corner panel and the drag bar.
QFrame* barPanel(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* bar = new QFrame(parent);
    bar->setObjectName(name);
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bar->setLineWidth(1);
    bar->setAutoFillBackground(true);
    // The gradient runs horizontally across the bar's width; qMax keeps its two ends apart for a
    // zero-width bar.
    QLinearGradient face(0, 0, qMax(1, geometry.width()), 0);
    face.setColorAt(0.0, QColor(226, 230, 238));
    face.setColorAt(1.0, QColor(184, 192, 208));
    QPalette p = bar->palette();
    p.setBrush(QPalette::Window, face);
    bar->setPalette(p);
    bar->setGeometry(geometry);
    bar->show();
    // Raised above its siblings, which include the grid's viewport, so the bar stays on top.
    bar->raise();
    return bar;
}

} // namespace

GridPresenter::GridPresenter(QObject* parent) : QObject(parent) {}

GridPresenter::~GridPresenter() = default;

void GridPresenter::release(QPointer<QWidget>& widget)
{
    if (!widget) return;
    // Deleted later, since a click of one of its buttons may be on its way; until then it is
    // hidden and nameless, so nothing finds it.
    widget->hide();
    // Title buttons are looked up by name, for example by GridSnapshot::columnTitle, so an old
    // strip awaiting deletion would otherwise still supply titles.
    for (QObject* child : widget->findChildren<QObject*>()) child->setObjectName(QString());
    widget->setObjectName(QString());
    widget->deleteLater();
    // The slot forgets the widget at once, before Qt deletes it.
    widget = nullptr;
}

void GridPresenter::Magic(QTableView* grid, int slot, const MagicOptions& options)
{
    // The binding follows MagicOptions' field order; a new field must be added in the same place
    // here.
    const auto& [withDragBar, scrollBarGap, titleHeight, marginWidth, titleFontSize, columnSpec, sortTitle] = options;
    // A null grid or a slot outside 0..100 leaves everything as it was.
    if (!grid || !validSlot(slot)) return;
    Slot& s = slots_[size_t(slot)];
    s.grid = grid;
    auto* model = qobject_cast<ResultSetModel*>(grid->model());
    // Decorations are placed in the grid's client area, inside its frame.
    const QPoint origin = grid->contentsRect().topLeft();

    // The drag bar is replaced only when it is asked for; without withDragBar, the slot's previous
    // bar stays.
    if (withDragBar) {
        release(s.dragBar);
        s.dragBar = barPanel(grid, QStringLiteral("MagicDragBar%1").arg(slot),
                             QRect(0, titleHeight - 1, marginWidth, grid->height() - 22).translated(origin));
    }
    release(s.corner);
    // The corner fills the margin above the drag bar: with the usual 25 and 12, it is 12×24 at the
    // origin, and the drag bar starts at y = 24.
    s.corner = barPanel(grid, QStringLiteral("MagicCorner%1").arg(slot),
                        QRect(0, 0, marginWidth, titleHeight - 1).translated(origin));

    release(s.strip);
    // The old buttons go with the released strip; only their pointers are dropped here.
    s.buttons.clear();

    TitleStripInput in;
    in.gridName = grid->objectName();
    in.slot = slot;
    // Without a ResultSetModel, no field names are passed to the layout.
    for (int c = 0; model && c < model->columnCount(); ++c) in.fieldNames << model->fieldName(c);
    in.columnWidths = GridView::columnWidths(grid);
    in.columnSpec = columnSpec;
    in.titleHeight = titleHeight;
    in.marginWidth = marginWidth;
    in.scrollBarGap = scrollBarGap;
    in.gridWidth = grid->width();
    in.gridTitleRowHeight = GridView::titleRowHeight(grid);
    const TitleStripLayout layout = TitleStripGeometry::layout(in);

    QFrame* strip = plainPanel(grid, layout.strip.translated(origin), GridColors::kStripGrey);
    strip->setObjectName(QStringLiteral("MagicStrip%1").arg(slot));
    strip->raise();
    s.strip = strip;
    // The rules are the strip's children, so their rectangles are strip-relative and they are
    // freed with it.
    plainPanel(strip, layout.greyRule, GridColors::kRuleGrey);
    plainPanel(strip, layout.blackRule, QColor(0, 0, 0));

    QFont titleFont(QStringLiteral("MS Sans Serif"));
    titleFont.setPixelSize(qMax(1, titleFontSize));
    titleFont.setBold(true);
    const bool sorting = sortTitle != kSortOff;

    for (const TitleItem& item : layout.items) {
        auto* button = new TitleButton(strip);
        button->setObjectName(item.name);
        button->setText(GridTitles::shown(item.title));
        button->setHint(item.hint);
        button->setFont(titleFont);
        button->setGeometry(item.left, item.top, item.width, item.height);
        button->show();
        // With kSortOff, no click handler is connected, so those buttons never sort.
        if (sorting) connect(button, &TitleButton::clicked, this, &GridPresenter::GtClick);
        if (model && item.column < model->columnCount()) {
            model->setColumnAlignment(item.column, item.centred ? Qt::AlignHCenter : Qt::AlignLeft);
            // QColor() clears the column's colour; the existing comment calls the result its
            // marker's paint.
            model->setColumnColor(item.column, QColor()); // its marker's paint
        }
        s.buttons.emplace_back(button);
    }

    // An empty title sorts nothing, even over an untitled button.
    // The title is the column list's own word, whatever language the button shows.
    if (sorting && !sortTitle.isEmpty()) {
        // Items and buttons are paired by index. Every title equal to sortTitle gets a click, and
        // per the header's rule a column with no mark first sorts descending.
        for (size_t i = 0; i < layout.items.size() && i < s.buttons.size(); ++i)
            if (s.buttons[i] && layout.items[i].title == sortTitle) GtClick(s.buttons[i]);
    }
    // Repaints the cells, whose alignments and colours have just changed.
    grid->viewport()->update();
}

void GridPresenter::GtClick(TitleButton* button)
{
    if (!button) return;
    // The button's name and hint give back its slot, column and field name; a name that does not
    // parse is ignored.
    const auto ref = TitleButtonRef::parse(button->objectName(), button->hint());
    if (!ref || !validSlot(ref->slot)) return;
    Slot& s = slots_[size_t(ref->slot)];
    QTableView* grid = s.grid;
    auto* model = grid ? qobject_cast<ResultSetModel*>(grid->model()) : nullptr;
    // The slot's grid may be gone, or the column may lie beyond the model; either way, nothing
    // happens.
    if (!model || ref->column >= model->columnCount()) return;

    const SortMark mark = SortToggle::next(model->sortMark(ref->column));
    model->sortBy(SortToggle::sortText(ref->fieldName, mark));
    model->setSortMark(ref->column, mark);

    // The normal title colour: white, unless the first title or the last column's title wears
    // another colour than the clicked one's.
    QColor normal = GridColors::kWhite;
    const auto colorOf = [&s](int index) -> QColor {
        if (index < 0 || index >= int(s.buttons.size()) || !s.buttons[size_t(index)]) return {};
        return s.buttons[size_t(index)]->color();
    };
    // Indices 0 and columnCount − 1 are read as button indices. For example, with five columns,
    // buttons 0 and 4 are read; a sky-blue one does not count, a missing one gives an invalid
    // colour and is skipped, and the later match wins.
    for (const int index : {0, model->columnCount() - 1}) {
        const QColor c = colorOf(index);
        if (c.isValid() && c != GridColors::kSkyBlue) normal = c;
    }

    // Every column's colour is cleared before the clicked column alone is painted cream.
    for (int c = 0; c < model->columnCount(); ++c) model->setColumnColor(c, QColor());
    for (const QPointer<TitleButton>& b : s.buttons)
        if (b) b->setColor(normal);
    model->setColumnColor(ref->column, GridColors::kCream);
    button->setColor(GridColors::kSkyBlue);
}

// Clearing the grid pointer makes a click still queued from a released button find no model and
// stop.
void GridPresenter::MagicD(int slot)
{
    if (!validSlot(slot)) return;
    Slot& s = slots_[size_t(slot)];
    release(s.dragBar);
    release(s.corner);
    release(s.strip);
    s.buttons.clear();
    s.grid = nullptr;
}

// These getters give null, or 0 buttons, for a slot out of range or for a widget already deleted.
QTableView* GridPresenter::grid(int slot) const { return validSlot(slot) ? slots_[size_t(slot)].grid.data() : nullptr; }

QWidget* GridPresenter::dragBar(int slot) const
{
    return validSlot(slot) ? slots_[size_t(slot)].dragBar.data() : nullptr;
}

QWidget* GridPresenter::cornerPanel(int slot) const
{
    return validSlot(slot) ? slots_[size_t(slot)].corner.data() : nullptr;
}

QWidget* GridPresenter::titleStrip(int slot) const
{
    return validSlot(slot) ? slots_[size_t(slot)].strip.data() : nullptr;
}

TitleButton* GridPresenter::button(int slot, int index) const
{
    if (!validSlot(slot) || index < 0 || index >= int(slots_[size_t(slot)].buttons.size())) return nullptr;
    return slots_[size_t(slot)].buttons[size_t(index)].data();
}

int GridPresenter::buttonCount(int slot) const { return validSlot(slot) ? int(slots_[size_t(slot)].buttons.size()) : 0; }

} // namespace zorvex
