#pragma once

#include <QFlags>
#include <QObject>
#include <QRect>
#include <QSize>
#include <initializer_list>

class QWidget;

namespace zorvex {

// Controls placed by pixel keep their place as the window grows: each control says which edges
// of its parent it follows. A control anchored left and right (top and bottom) widens (grows
// taller) with its parent; anchored right (bottom) alone it moves with that edge; left and top
// alone it stays where it was put. Geometry is reckoned from the control's place at the
// described size, so growing and shrinking back gives the same place again.
//
// How much a parent has grown is the growth of the nearest widget up the tree whose described
// size is known: an anchored control (its size against the size it was given) or a root given
// with describe(). Widgets in between (tab pages, stacked pages, a widget filled by a layout)
// grow as much as the widget that holds them.
class Anchors : public QObject {
    Q_OBJECT
public:
    enum Edge { Left = 0x1, Top = 0x2, Right = 0x4, Bottom = 0x8 };
    Q_DECLARE_FLAGS(Edges, Edge)
    // The usual sets: the data (grids, charts, pages) takes the room, a bottom row moves down,
    // a right-hand panel moves right.
    static constexpr Edges kStay{Left | Top};
    static constexpr Edges kFill{Left | Top | Right | Bottom};
    static constexpr Edges kWide{Left | Top | Right};
    static constexpr Edges kTall{Left | Top | Bottom};
    static constexpr Edges kRight{Top | Right};
    static constexpr Edges kBottom{Left | Bottom};
    static constexpr Edges kRightBottom{Right | Bottom};
    static constexpr Edges kWideBottom{Left | Right | Bottom};
    static constexpr Edges kRightTall{Top | Right | Bottom};

    // The widget is `described` in size when the window is at its described size; the growth of
    // everything inside is reckoned from it.
    static void describe(QWidget* root, QSize described);
    // Anchors a control to the given edges of its parent; its present geometry is its place at
    // the described size. Placed at once for the parent's present growth.
    static void set(QWidget* control, Edges edges);
    static void set(std::initializer_list<QWidget*> controls, Edges edges);
    // Anchors a control that moves itself (a panel the user drags, a panel that folds): when the
    // parent grows or shrinks, it moves by as much, from wherever it is.
    static void follow(QWidget* control, Edges edges);
    // Changes the place of a control at the described size (a view that moves it), and its
    // edges; it is placed at once for the parent's present growth.
    static void setDescribedGeometry(QWidget* control, const QRect& geometry, Edges edges);
    // Moves a control to where `describedPlace` is at the described size, for the parent's
    // present growth (a panel that moves itself back to its place).
    static void moveTo(QWidget* control, QPoint describedPlace);
    // The control's geometry at the described size (its present one when it is not anchored).
    static QRect describedGeometry(const QWidget* control);

    // How much the widget has grown beyond its described size (zero when nothing says).
    static QSize growth(const QWidget* widget);
    // The geometry of a control at the described size placed for a parent grown by `growth`.
    static QRect place(const QRect& described, Edges edges, QSize growth);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Anchors(QWidget* parent);
    static Anchors* of(QWidget* parent);
    static void anchor(QWidget* control, Edges edges, bool follows);
    static void placeChild(QWidget* control, QSize parentGrowth);
    void placeChildren();
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Anchors::Edges)

} // namespace zorvex
