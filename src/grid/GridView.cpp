/*
 * Builds and styles the program's result grids. create makes a QTableView with an indicator
 * header, a fitting delegate and an empty ResultSetModel. attach wires the model, fixed headers,
 * the context menu and current-row tracking, and applyStyle sets font, palette, header sizes and
 * scroll policies from a GridStyle. Column sections are stored one pixel wider than the width
 * asked, and columnWidth removes that pixel, so widths read back as set. show swaps a new result
 * set into the model; setFixedColor and setBackground restyle a grid later.
 */
#include "grid/GridView.h"

#include "data/ResultSet.h"
#include "grid/GridContextMenu.h"
#include "grid/GridFace.h"
#include "grid/FittingDelegate.h"
#include "grid/IndicatorHeader.h"
#include "grid/ResultSetModel.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

namespace zorvex {

QTableView* GridView::create(QWidget* parent, const QString& gridName, const GridStyle& style, const QRect& geometry,
                             const QString& modelName)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(gridName);
    grid->setVerticalHeader(new IndicatorHeader(grid));
    grid->setItemDelegate(new FittingDelegate(grid));
    auto* model = new ResultSetModel(grid);
    if (!modelName.isEmpty()) model->setObjectName(modelName);
    // The model holds an empty result set from the start, before any rows are shown.
    model->setResultSet(std::make_shared<ResultSet>());
    attach(grid, model);
    applyStyle(grid, style);
    // A null rectangle leaves the grid's geometry to its parent or layout.
    if (!geometry.isNull()) grid->setGeometry(geometry);
    return grid;
}

ResultSetModel* GridView::model(const QTableView* grid)
{
    return grid ? qobject_cast<ResultSetModel*>(grid->model()) : nullptr;
}

// The shared pointer returned is the same result set the model displays.
std::shared_ptr<ResultSet> GridView::show(QTableView* grid, ResultSet rows)
{
    auto shared = std::make_shared<ResultSet>(std::move(rows));
    // A grid without a ResultSetModel still gets a result set back, but shows nothing new.
    if (ResultSetModel* m = model(grid)) m->setResultSet(shared);
    return shared;
}

void GridView::attach(QTableView* grid, ResultSetModel* model)
{
    grid->setModel(model);
    // Clicking the grid's own header sorts nothing; rows are ordered by the model, through the
    // title buttons' sortBy.
    grid->setSortingEnabled(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A minimum section size of 0 lets setColumnWidth narrow columns down to nothing.
    grid->horizontalHeader()->setMinimumSectionSize(0);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setSectionsClickable(false);
    GridContextMenu::install(grid);
    // Connected after setModel, which creates the selection model. Moving the current row moves
    // the result set's own position to the same row.
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, model,
                     [model](const QModelIndex& current) {
                         if (current.isValid() && model->resultSet()) model->resultSet()->moveTo(current.row());
                     });
}

void GridView::applyStyle(QTableView* grid, const GridStyle& style)
{
    // The designed family goes through GridFace, so the narrow substitute is used where one is
    // defined.
    QFont font(GridFace::family(style.fontFamily));
    font.setPixelSize(style.fontPixelSize);
    font.setBold(style.boldFont);
    grid->setFont(font);

    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, style.background);
    palette.setColor(QPalette::Text, style.textColor);
    grid->setPalette(palette);

    QHeaderView* rows = grid->verticalHeader();
    // A minimum of 1 lets small row heights such as 18 take effect.
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(style.rowHeight);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setVisible(style.indicatorWidth > 0);
    // The indicator width is set only when the column shows; 0 hides it.
    if (style.indicatorWidth > 0) rows->setFixedWidth(style.indicatorWidth);

    QHeaderView* titles = grid->horizontalHeader();
    titles->setMinimumSectionSize(0);
    titles->setVisible(style.titleRowHeight > 0);
    if (style.titleRowHeight > 0) titles->setFixedHeight(style.titleRowHeight);

    // Run after the headers are set up, so the fixed colour and the grid's text colour reach them.
    setFixedColor(grid, style.fixedColor, style.textColor);

    grid->setSelectionBehavior(style.wholeRowSelection ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setHorizontalScrollBarPolicy(style.horizontalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(style.verticalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Rows scroll whole: the first row shown is never cut under the titles.
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid->setFrameShape(style.flat ? QFrame::NoFrame : QFrame::StyledPanel);
    grid->setShowGrid(style.showLines);
    grid->setWordWrap(false);
    // Texts are never elided; FittingDelegate shrinks the font instead.
    grid->setTextElideMode(Qt::ElideNone);
}

void GridView::setFixedColor(QTableView* grid, const QColor& fixed, const QColor& text)
{
    // The fixed colour fills the title row, the indicator column and the corner between them;
    // their captions keep the grid's text colour, whatever the window's theme.
    QHeaderView* rows = grid->verticalHeader();
    QHeaderView* titles = grid->horizontalHeader();
    for (QWidget* part : {static_cast<QWidget*>(rows), static_cast<QWidget*>(titles)}) {
        QPalette p = part->palette();
        p.setColor(QPalette::Button, fixed);
        p.setColor(QPalette::Window, fixed);
        p.setColor(QPalette::ButtonText, text);
        p.setColor(QPalette::WindowText, text);
        part->setPalette(p);
    }
    // The first QAbstractButton among the grid's children is taken as the corner between the
    // headers.
    if (auto* corner = grid->findChild<QAbstractButton*>()) {
        QPalette p = corner->palette();
        p.setColor(QPalette::Button, fixed);
        corner->setPalette(p);
    }
}

void GridView::setBackground(QTableView* grid, const QColor& background)
{
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, background);
    grid->setPalette(palette);
}

void GridView::setColumnWidth(QTableView* grid, int column, int width)
{
    QHeaderView* titles = grid->horizontalHeader();
    titles->setMinimumSectionSize(0);
    // The section is stored one pixel wider: width 40 gives a 41-pixel section, and a negative
    // width gives 1.
    titles->resizeSection(column, qMax(0, width) + 1);
}

int GridView::columnWidth(const QTableView* grid, int column)
{
    const QHeaderView* titles = grid->horizontalHeader();
    // A hidden column reads as width 0.
    if (titles->isSectionHidden(column)) return 0;
    // A 0-pixel section reads as 0, not −1.
    return qMax(0, titles->sectionSize(column) - 1);
}

std::vector<int> GridView::columnWidths(const QTableView* grid)
{
    std::vector<int> widths;
    const int count = grid->model() ? grid->model()->columnCount() : 0;
    for (int c = 0; c < count; ++c) widths.push_back(columnWidth(grid, c));
    return widths;
}

int GridView::titleRowHeight(const QTableView* grid)
{
    const QHeaderView* titles = grid->horizontalHeader();
    if (titles->isHidden()) return 0;
    // A height fixed by applyStyle is returned as is (22 stays 22); otherwise the header's size
    // hint gives it.
    if (titles->minimumHeight() == titles->maximumHeight()) return titles->maximumHeight();
    return titles->sizeHint().height();
}

} // namespace zorvex
