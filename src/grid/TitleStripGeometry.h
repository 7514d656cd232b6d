#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

namespace zorvex {

// Where the title strip of a grid and its title buttons go, computed without widgets.
// All coordinates are in the grid's client area; the rules and buttons are relative to the strip.
struct TitleStripInput {
    QString gridName;               // the grid's object name, first part of every hint
    int slot = 0;                   // presenter slot, part of every button name
    QStringList fieldNames;         // field of each grid column, last part of every hint
    std::vector<int> columnWidths;  // pixel width of each grid column (hidden columns 0)
    QString columnSpec;             // "Player<<<!Team:40!xxx!" ...
    int titleHeight = 22;           // height of the strip
    int marginWidth = 12;           // width of the row-indicator column
    bool scrollBarGap = false;      // leave 18 pixels at the right for a vertical scroll bar
    int gridWidth = 0;
    int gridTitleRowHeight = 0;     // the grid's own title row, which the strip covers
};

struct TitleItem {
    int column = 0;
    QString title;                  // caption, "<<<" removed, text before ":"
    int left = 0;                   // kHiddenLeft for hidden items
    int top = 0;
    int width = 0;
    int height = 0;
    bool hidden = false;
    bool centred = true;            // false when the item holds "<<<"
    bool explicitWidth = false;     // the item gave "title:width"
    QString name;                   // "Gt" + slot + "_" + column
    QString hint;                   // grid + "_!" + column + "!_" + field
};

struct TitleStripLayout {
    QRect strip;                    // in the grid
    QRect greyRule;                 // in the strip
    QRect blackRule;                // in the strip
    std::vector<TitleItem> items;   // one per item of the column string, in column order
};

class TitleStripGeometry {
public:
    static constexpr int kHiddenLeft = -1000;
    static constexpr int kMaxItems = 51;
    static constexpr int kScrollBarGap = 18;

    static TitleStripLayout layout(const TitleStripInput& input);

    // The items of a column string: each ends with "!"; a tail without "!" counts as a
    // last item; at most kMaxItems.
    static QStringList splitSpec(const QString& columnSpec);
    // Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -4.5 -> -4).
    static int roundHalfEven(double value);
};

} // namespace zorvex
