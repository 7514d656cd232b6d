/*
 * Shared builders for the analytics pages: a captioned drop-down, the same drop-down registered
 * with the host's fixed lists, a small-text legend and the grid style. Each caption takes 18
 * pixels above its list, and the list is 22 high, so stacked choosers sit 44 pixels apart.
 */
#include "lines/LineControls.h"

#include "app/Controls.h"
#include "app/ViewHost.h"
#include "grid/GridColors.h"

#include <QComboBox>
#include <QLabel>

namespace zorvex::LineControls {

QComboBox* chooser(QWidget* parent, const QString& name, const QString& caption, int x, int y, int width)
{
    Controls::label(parent, {}, caption, QRect(x, y, width, 18));
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setGeometry(x, y + 18, width, 22);
    return box;
}

QComboBox* fixedChooser(ViewHost& host, QWidget* parent, const QString& name, const QString& caption, int x, int y,
                        int width)
{
    QComboBox* box = chooser(parent, name, caption, x, y, width);
    // The host receives the box and fills it, so callers add no items themselves.
    host.lists().addFixedList(box);
    return box;
}

QLabel* legend(QWidget* parent, const QString& name, const QStringList& lines, int x, int y, int width)
{
    // Each line gets 15 pixels of height, so a six-line legend is 90 pixels tall; the font is set
    // to 11 pixels to go with that pitch.
    QLabel* label = Controls::label(parent, name, lines.join(QLatin1Char('\n')), QRect(x, y, width, 15 * int(lines.size())));
    QFont font = label->font();
    font.setPixelSize(11);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

GridStyle gridStyle()
{
    GridStyle style;
    style.rowHeight = 17;
    style.fontPixelSize = 13;
    style.titleRowHeight = 22;
    style.fixedColor = GridColors::kListFixed;
    style.flat = true;
    return style;
}

} // namespace zorvex::LineControls
