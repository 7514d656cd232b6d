#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <vector>

class QTableView;
class QWidget;

namespace zorvex {

class TitleButton;

// How Magic decorates a grid. The usual strip: 25-pixel titles, a 12-pixel margin, 12-pixel
// title fonts, no drag bar, no gap for a vertical scroll bar.
struct MagicOptions {
    bool withDragBar = false;
    bool scrollBarGap = false;
    int titleHeight = 25;
    int marginWidth = 12;
    int titleFontSize = 12;
    QString columnSpec;
    // The title clicked once the strip is laid: kSortOff for titles that never sort, empty for
    // no initial sort.
    QString sortTitle;
};

// Lays title strips of its own over result grids (QTableView over a ResultSetModel), one per
// slot, and sorts a grid's rows when one of its titles is clicked. One presenter serves the
// whole main window; each decorated grid has its own slot from 0 to 100.
class GridPresenter : public QObject {
    Q_OBJECT
public:
    static constexpr int kSlotCount = 101;
    static constexpr int kMaxButtons = 51;
    static inline const QString kSortOff = QStringLiteral("sort_off");

    // Pattern of the title buttons' names ("Gt" slot "_" index), made while the program runs.
    static inline const QString kTitleButtonNames = QStringLiteral("^Gt\\d+_\\d+$");

    explicit GridPresenter(QObject* parent = nullptr);
    ~GridPresenter() override;

    // Decorates the grid (replacing the slot's previous decorations): optional drag bar, corner
    // panel, title strip with its rules and one title button per item of columnSpec; sets the
    // column alignments and paints; then clicks the title equal to sortTitle ("sort_off": the
    // buttons do not sort; empty: no initial sort). The grid's columns are sized before.
    void Magic(QTableView* grid, int slot, const MagicOptions& options);
    // A title click: toggles the column's sort (none or ascending -> descending, descending ->
    // ascending), sorts the rows, repaints the columns by their markers and the titles in the
    // normal colour, then the clicked column cream and its title sky blue.
    void GtClick(TitleButton* button);
    // Frees the drag bar, corner panel and title strip (with its rules and buttons) of a slot.
    void MagicD(int slot);

    QTableView* grid(int slot) const;
    QWidget* dragBar(int slot) const;
    QWidget* cornerPanel(int slot) const;
    QWidget* titleStrip(int slot) const;
    TitleButton* button(int slot, int index) const;
    int buttonCount(int slot) const;

    // The fixed (title and indicator) colour of the themed grids; the settings change it.
    const QColor& fixedColor() const { return fixedColor_; }
    void setFixedColor(const QColor& color) { fixedColor_ = color; }

private:
    struct Slot {
        QPointer<QTableView> grid;
        QPointer<QWidget> dragBar;
        QPointer<QWidget> corner;
        QPointer<QWidget> strip;
        std::vector<QPointer<TitleButton>> buttons;
    };
    static bool validSlot(int slot) { return slot >= 0 && slot < kSlotCount; }
    static void release(QPointer<QWidget>& widget);

    std::array<Slot, kSlotCount> slots_;
    QColor fixedColor_{0xEF, 0xEF, 0xEF};
};

} // namespace zorvex
