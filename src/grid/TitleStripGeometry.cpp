/*
 * Computes the title strip of a grid without widgets: the strip rectangle, a grey and a black
 * rule, and for each item of the column string a button box, caption, name and hint. splitSpec
 * cuts the column string into items, and layout walks them left to right with a running pixel
 * offset. leadingNumber reads an explicit width, and roundHalfEven does every halving so that
 * positions round the same way each time.
 */
#include "grid/TitleStripGeometry.h"

#include "data/QueryHelpers.h"

#include <cmath>

namespace zorvex {

namespace {

const QString kLeftMark = QStringLiteral("<<<");

// Digits at the start of the text as a number; none gives 0.
int leadingNumber(const QString& text)
{
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        // The test comes before the multiply, so the value never passes 1000009 and the int cannot
        // overflow.
        if (value > 100000) break; // a width this large is already off any screen
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

} // namespace

int TitleStripGeometry::roundHalfEven(double value)
{
    const double down = std::floor(value);
    const double fraction = value - down;
    if (fraction < 0.5) return int(down);
    if (fraction > 0.5) return int(down) + 1;
    // A halfway value goes to the even neighbour: 2.5 gives down 2, which is even, so 2; -4.5
    // gives down -5, which is odd, so -4.
    return std::fmod(down, 2.0) == 0.0 ? int(down) : int(down) + 1;
}

QStringList TitleStripGeometry::splitSpec(const QString& columnSpec)
{
    QStringList items;
    QString rest = columnSpec;
    // A trailing "!" leaves rest empty and ends the loop, so "Player<<<!Team:40!xxx!" gives three
    // items with no empty fourth one.
    while (!rest.isEmpty() && items.size() < kMaxItems) {
        const qsizetype bang = rest.indexOf(QLatin1Char('!'));
        if (bang < 0) {
            items << rest;
            break;
        }
        items << rest.left(bang);
        rest = rest.mid(bang + 1);
    }
    return items;
}

TitleStripLayout TitleStripGeometry::layout(const TitleStripInput& in)
{
    TitleStripLayout out;
    // With a grid 400 wide, margin 12 and the scroll bar gap, the strip is 400 - 12 - 18 = 370
    // wide.
    const int stripWidth = in.gridWidth - in.marginWidth - (in.scrollBarGap ? kScrollBarGap : 0);
    out.strip = QRect(in.marginWidth, 0, stripWidth, in.titleHeight);
    out.greyRule = QRect(0, in.titleHeight - 2, stripWidth, 1);
    // For a title height of 22 the black rule sits at row 11 - 1 = 10, and the grey rule at row
    // 20.
    out.blackRule = QRect(0, roundHalfEven(in.titleHeight / 2.0) - 1, stripWidth, 1);

    const int buttonHeight = in.gridTitleRowHeight > 16 ? in.titleHeight - 5 : in.titleHeight - 4;
    // With title height 22 the button is 17 high when the grid's own title row is over 16 pixels
    // and 18 high otherwise; the top is roundHalfEven(2.5) = 2 in both cases.
    const int buttonTop = roundHalfEven((in.titleHeight - buttonHeight) / 2.0);

    int offset = 0;
    const QStringList items = splitSpec(in.columnSpec);
    for (int k = 0; k < items.size(); ++k) {
        const QString& item = items[k];
        const int columnWidth = k < int(in.columnWidths.size()) ? in.columnWidths[size_t(k)] : 0;

        TitleItem t;
        t.column = k;
        const QString bare = Replace(item, kLeftMark, QString());
        const qsizetype colon = bare.indexOf(QLatin1Char(':'));
        t.explicitWidth = colon >= 0;
        t.title = t.explicitWidth ? bare.left(colon) : bare;

        t.width = 30;
        if (columnWidth > 42) t.width = columnWidth - 12;
        // An explicit width overrides both defaults: "Team:40" gives 40, and "Team:" gives 0.
        // Otherwise a column 100 wide gives 88, and any column of 42 or less gives 30.
        if (t.explicitWidth) t.width = leadingNumber(bare.mid(colon + 1));
        t.height = buttonHeight;
        t.top = buttonTop;

        t.hidden = columnWidth == 0 || item == QLatin1String("xxx");
        // A column 100 wide at offset 0 with an 88-wide button gives left 0 + roundHalfEven(50 -
        // 44) = 6. The next column starts at offset 101, because each column adds 1 pixel.
        t.left = t.hidden ? kHiddenLeft : offset + roundHalfEven(columnWidth / 2.0 - t.width / 2.0);
        t.centred = !item.contains(kLeftMark);

        t.name = QStringLiteral("Gt%1_%2").arg(in.slot).arg(k);
        // QStringList::value returns an empty string past the end, so a column with no field name
        // still gets a hint, ending in "!_".
        t.hint = QStringLiteral("%1_!%2!_%3").arg(in.gridName).arg(k).arg(in.fieldNames.value(k));

        offset += columnWidth + 1;
        out.items.push_back(std::move(t));
    }
    return out;
}

} // namespace zorvex
