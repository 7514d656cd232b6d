/*
 * Keeps anchored controls in place as their parents resize. The state lives in dynamic properties
 * on the widgets, and one Anchors object per parent filters that parent's Resize and Show events.
 * anchor() records a control's edges, its described geometry and whether it follows, then places
 * it at once. On each later event placeChildren() places every anchored direct child again.
 * growth() finds how far the nearest described ancestor has grown. A non-following control is
 * placed from its described geometry each time, so it never drifts; a follower is moved only by
 * the change since it was last placed.
 */
#include "app/Anchors.h"

#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace zorvex {

namespace {

// What a widget carries: its described size (a root), or its edges and described geometry (an
// anchored control), and for a control that moves itself the growth it was last placed for.
constexpr char kDescribedSize[] = "zorvexDescribedSize";
constexpr char kEdges[] = "zorvexAnchorEdges";
constexpr char kDescribedGeometry[] = "zorvexAnchorGeometry";
constexpr char kFollows[] = "zorvexAnchorFollows";
constexpr char kPlacedFor[] = "zorvexAnchorPlacedFor";
constexpr char kAnchors[] = "zorvexAnchors";

// One axis: the start and length of a control whose parent grew by `grown`.
std::pair<int, int> alongAxis(int start, int length, bool first, bool second, int grown)
{
    // Stretched along the axis: start 10, length 100, grown 30 gives {10, 130}; shrinking by 120
    // clamps the length to 0 instead of going negative.
    if (first && second) return {start, std::max(0, length + grown)};
    // Tied to the far edge only: start 10 grown 30 gives 40, length unchanged.
    if (second) return {start + grown, length};
    return {start, length};
}

} // namespace

Anchors::Anchors(QWidget* parent) : QObject(parent)
{
    parent->installEventFilter(this);
}

Anchors* Anchors::of(QWidget* parent)
{
    // One Anchors per parent, found through a property holding its pointer. qobject_cast yields
    // null when none is stored, so one is made as the parent's child and is deleted with it.
    if (auto* existing = qobject_cast<Anchors*>(parent->property(kAnchors).value<QObject*>())) return existing;
    auto* made = new Anchors(parent);
    parent->setProperty(kAnchors, QVariant::fromValue<QObject*>(made));
    return made;
}

void Anchors::describe(QWidget* root, QSize described)
{
    root->setProperty(kDescribedSize, described);
    // Installs the filter on the root, so its anchored children are placed again on each resize.
    of(root);
}

void Anchors::set(QWidget* control, Edges edges) { anchor(control, edges, false); }

void Anchors::set(std::initializer_list<QWidget*> controls, Edges edges)
{
    for (QWidget* control : controls) anchor(control, edges, false);
}

void Anchors::follow(QWidget* control, Edges edges) { anchor(control, edges, true); }

void Anchors::anchor(QWidget* control, Edges edges, bool follows)
{
    QWidget* parent = control->parentWidget();
    if (!parent) return;
    control->setProperty(kEdges, int(edges));
    control->setProperty(kDescribedGeometry, control->geometry());
    control->setProperty(kFollows, follows);
    // A zero placed-for growth makes the placeChild() below move a follower by the full present
    // growth: its present geometry is taken as its place at the described size.
    control->setProperty(kPlacedFor, QSize(0, 0));
    // Ensures the parent's filter exists so later resizes reach this control.
    of(parent);
    placeChild(control, growth(parent));
}

void Anchors::setDescribedGeometry(QWidget* control, const QRect& geometry, Edges edges)
{
    // Keeps the control's follow mode; one never anchored reads false.
    const bool follows = control->property(kFollows).toBool();
    control->setGeometry(geometry);
    anchor(control, edges, follows);
}

void Anchors::moveTo(QWidget* control, QPoint describedPlace)
{
    QWidget* parent = control->parentWidget();
    // An unanchored control counts as kStay and goes to describedPlace unchanged.
    const Edges edges = control->property(kEdges).isValid() ? Edges(control->property(kEdges).toInt()) : kStay;
    const QSize grown = parent ? growth(parent) : QSize(0, 0);
    QPoint at = describedPlace;
    // Only a control tied to the far edge alone shifts: kRight, grown (40, 0), place (200, 10)
    // gives (240, 10).
    if ((edges & Right) && !(edges & Left)) at.rx() += grown.width();
    if ((edges & Bottom) && !(edges & Top)) at.ry() += grown.height();
    control->move(at);
    // A follower records the growth it is now placed for, so the next resize moves it only by the
    // change after this; others keep the new described place with their old described size.
    if (control->property(kFollows).toBool()) control->setProperty(kPlacedFor, grown);
    else if (control->property(kEdges).isValid())
        control->setProperty(kDescribedGeometry, QRect(describedPlace, control->property(kDescribedGeometry).toRect().size()));
}

QRect Anchors::describedGeometry(const QWidget* control)
{
    const QVariant described = control->property(kDescribedGeometry);
    // A follower's stored geometry is only its place when anchored, so its present geometry is
    // returned.
    if (described.isValid() && !control->property(kFollows).toBool()) return described.toRect();
    return control->geometry();
}

QSize Anchors::growth(const QWidget* widget)
{
    // The first widget up the chain with a described size or anchors decides; the walk stops at a
    // window so nothing outside it counts.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant described = w->property(kDescribedSize);
        // Root described 800×600, now 900×650: growth (100, 50).
        if (described.isValid()) return w->size() - described.toSize();
        if (w->property(kEdges).isValid()) {
            // Inside a follower nothing counts as grown.
            if (w->property(kFollows).toBool()) return {0, 0};
            return w->size() - w->property(kDescribedGeometry).toRect().size();
        }
        if (w->isWindow()) break;
    }
    return {0, 0};
}

QRect Anchors::place(const QRect& described, Edges edges, QSize grown)
{
    const auto [x, width] = alongAxis(described.x(), described.width(), edges & Left, edges & Right, grown.width());
    const auto [y, height] = alongAxis(described.y(), described.height(), edges & Top, edges & Bottom, grown.height());
    return {x, y, width, height};
}

void Anchors::placeChild(QWidget* control, QSize parentGrowth)
{
    const Edges edges = Edges(control->property(kEdges).toInt());
    if (control->property(kFollows).toBool()) {
        // From where it is now, by as much as the parent changed since the last time.
        const QSize before = control->property(kPlacedFor).toSize();
        const QSize change = parentGrowth - before;
        // No change since the last placement: nothing moves, so repeated Resize and Show events do
        // no harm.
        if (change.isNull()) return;
        control->setProperty(kPlacedFor, parentGrowth);
        // Applied to the present geometry: a kRightBottom follower at x 300, placed for growth 20,
        // now 50, moves by 30 to x 330.
        control->setGeometry(place(control->geometry(), edges, change));
        return;
    }
    const QRect target = place(control->property(kDescribedGeometry).toRect(), edges, parentGrowth);
    // Skips setGeometry when already in place. A real change resizes the control, and if it has
    // Anchors of its own, its children are placed in turn.
    if (control->geometry() != target) control->setGeometry(target);
}

void Anchors::placeChildren()
{
    auto* parent = static_cast<QWidget*>(this->parent());
    const QSize grown = growth(parent);
    // Direct children only; deeper controls are placed by their own parent's Anchors when that
    // parent resizes.
    for (QObject* child : parent->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control && control->property(kEdges).isValid()) placeChild(control, grown);
    }
}

bool Anchors::eventFilter(QObject* watched, QEvent* event)
{
    // Show is handled as well, so children are placed for the size the widget has when first
    // shown. The event is not consumed.
    if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) placeChildren();
    return QObject::eventFilter(watched, event);
}

} // namespace zorvex
