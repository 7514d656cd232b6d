/*
 * Keeps up to twenty floating detail windows and the manager panel that lists them, one row of
 * three buttons per slot. pbsCreate takes a free slot from the DetailSlotTable, closing the oldest
 * window when none is free. ProfileWindow or BoxScoreWindow fills a new panel, which then gets its
 * own Hide and Close buttons, and the slot's row goes to the bottom of the manager. The manager
 * grows by one 22-pixel row per open window and shrinks by the same on close, moving later rows
 * up. The hide buttons' text ("-" shown, "H" hidden) and the collapse button's text are the state
 * the handlers read back.
 */
#include "details/DetailWindows.h"

#include "app/Anchors.h"
#include "app/ViewHost.h"
#include "grid/GridColors.h"
#include "details/BoxScoreWindow.h"
#include "details/DetailGrid.h"
#include "details/FloatingPanel.h"
#include "details/ProfileWindow.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>

namespace zorvex {

namespace {

// Buttons take no keyboard focus, and their font size and weight are set per use.
QPushButton* smallButton(QWidget* parent, const QString& name, const QString& caption, int pixelSize, bool bold)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    QFont font = button->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    button->setFont(font);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

DetailWindows::DetailWindows(ViewHost& host, QObject* parent) : QObject(parent), host_(host)
{
    // The manager and all twenty rows, with their connections, exist before any window opens, so
    // opening a window only fills a row.
    buildManager(host_.window());
}

DetailWindows::~DetailWindows() = default;

QStringList DetailWindows::runtimeControlNames()
{
    // These patterns match the row buttons x1x to x5x plus a slot number, the DetailWindowN panels
    // and the controls named by the profile and box score builders.
    return {QStringLiteral("^x[1-5]x\\d+$"), QStringLiteral("^DetailWindow\\d+$"), QStringLiteral("^Profile[A-Za-z]+$"),
            QStringLiteral("^BoxScore[A-Za-z]+$")};
}

void DetailWindows::buildManager(QWidget* mainWindow)
{
    manager_ = new FloatingPanel(mainWindow);
    manager_->setObjectName(QStringLiteral("bsMnPanMain"));
    // Parked empty at the collapsed height of 19, the height of the header alone; the saved height
    // matches, so an expand restores the same height.
    manager_->setGeometry(QRect(kParkingPlace, QSize(257, kCollapsedHeight)));
    manager_->setSavedHeight(kCollapsedHeight);

    closeAll_ = smallButton(manager_, QStringLiteral("sButton25"), QStringLiteral("X"), 10, true);
    closeAll_->setGeometry(3, 2, 16, 14);
    connect(closeAll_, &QPushButton::clicked, this, &DetailWindows::sButton25Click);
    collapse_ = smallButton(manager_, QStringLiteral("sButton20"), QStringLiteral("-"), 10, true);
    collapse_->setGeometry(21, 2, 16, 14);
    connect(collapse_, &QPushButton::clicked, this, &DetailWindows::sButton20Click);

    auto* caption = new QLabel(tr("-BOXSCORE-Profiles Manager-"), manager_);
    caption->setObjectName(QStringLiteral("bsMnPanCaption"));
    caption->setGeometry(39, 2, 154, 15);
    caption->setAlignment(Qt::AlignCenter);
    caption->setAutoFillBackground(true);
    QPalette p = caption->palette();
    p.setColor(QPalette::Window, GridColors::kCream);
    caption->setPalette(p);
    // The caption lets presses through to the panel beneath, so the header can drag the manager.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The twenty rows exist from the start, every button of size 0: all slots free.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Slot& row = rows_[size_t(slot)];
        row.title = smallButton(manager_, QStringLiteral("x1x%1").arg(slot), QString(), 11, true);
        row.close = smallButton(manager_, QStringLiteral("x2x%1").arg(slot), QStringLiteral("X"), 11, true);
        row.hide = smallButton(manager_, QStringLiteral("x3x%1").arg(slot), QStringLiteral("-"), 14, true);
        // Size 0 keeps an unused row invisible without hiding its widgets; placeRow gives the row
        // its size when its slot opens.
        for (QPushButton* b : {row.title.data(), row.close.data(), row.hide.data()}) b->setGeometry(0, 0, 0, 0);
        // Each lambda captures its own slot by value, so every row's buttons act only on that
        // slot.
        connect(row.title, &QPushButton::clicked, this, [this, slot] { bsMnPanFoc(slot); });
        connect(row.close, &QPushButton::clicked, this, [this, slot] { bsMnPanClose(slot); });
        connect(row.hide, &QPushButton::clicked, this, [this, slot] { bsMnPanHide(slot); });
    }
    // Parked at the lower right corner, it keeps to that corner as the window grows; the user
    // may drag it anywhere from there.
    Anchors::follow(manager_, Anchors::kRightBottom);
    manager_->show();
    manager_->raise();
}

FloatingPanel* DetailWindows::manager() const { return manager_; }

FloatingPanel* DetailWindows::window(int slot) const
{
    return DetailSlotTable::valid(slot) ? rows_[size_t(slot)].window.data() : nullptr;
}

int DetailWindows::kindOf(int slot) const
{
    // A free slot reports kind 0 whatever its row holds.
    return slots_.inUse(slot) ? rows_[size_t(slot)].kind : 0;
}

QPushButton* DetailWindows::titleButton(int slot) const
{
    return DetailSlotTable::valid(slot) ? rows_[size_t(slot)].title.data() : nullptr;
}

QPushButton* DetailWindows::closeButton(int slot) const
{
    return DetailSlotTable::valid(slot) ? rows_[size_t(slot)].close.data() : nullptr;
}

QPushButton* DetailWindows::hideButton(int slot) const
{
    return DetailSlotTable::valid(slot) ? rows_[size_t(slot)].hide.data() : nullptr;
}

// The collapsed state lives only in the collapse button's text, which sButton20Click sets to "H"
// or "-".
bool DetailWindows::collapsed() const { return collapse_ && collapse_->text() == QLatin1String("H"); }

QNetworkAccessManager& DetailWindows::network()
{
    // Created on first use and owned by this object, so every later caller shares the same
    // instance.
    if (!network_) network_ = new QNetworkAccessManager(this);
    return *network_;
}

int DetailWindows::pbsCreate(int kind, qint64 key)
{
    // An unknown kind returns before any slot is freed, so it never closes a window.
    if (kind != kProfile && kind != kBoxScore) return -1;
    int slot = slots_.firstFree();
    if (slot < 0) {
        // Every slot is in use: the oldest window gives its slot to the new one.
        bsMnPanClose(slots_.oldest());
        slot = slots_.firstFree();
    }

    auto* panel = new FloatingPanel(host_.window());
    panel->setObjectName(QStringLiteral("DetailWindow%1").arg(slot));
    // The panel is built off screen and is not shown until the end, after its contents and buttons
    // are in place.
    panel->setGeometry(-1000, -1000, 0, 0);
    QString title;
    // If building throws, MagicD is called for this slot's two title-strip slots and the panel is
    // deleted before the exception goes on. The slot was never marked open, so the table and rows
    // are unchanged. An oldest window closed to make room stays closed.
    try {
        title = buildContents(panel, slot, kind, key);
    } catch (...) {
        host_.grids().MagicD(DetailGrid::kUpperSlots + slot);
        host_.grids().MagicD(DetailGrid::kLowerSlots + slot);
        delete panel;
        throw;
    }

    // placeRow grows the manager from its current height, so a collapsed manager must first get
    // back its full height.
    if (collapsed()) sButton20Click();
    addWindowButtons(panel, slot);
    Slot& row = rows_[size_t(slot)];
    row.window = panel;
    row.kind = kind;
    row.key = key;
    // The slot is marked open before placeRow, whose onlyOne(0) test needs this window counted.
    slots_.open(slot);
    placeRow(slot, title);
    panel->show();
    panel->raise();
    // The manager stays above the new panel, so its rows remain reachable.
    manager_->raise();
    emit windowOpened(slot);
    return slot;
}

QString DetailWindows::buildContents(FloatingPanel* panel, int slot, int kind, qint64 key)
{
    // The kind was checked in pbsCreate, so any kind but a profile here is a box score.
    if (kind == kProfile) return ProfileWindow(host_, *this).build(panel, slot, key);
    return BoxScoreWindow(host_).build(panel, slot, key);
}

void DetailWindows::addWindowButtons(FloatingPanel* panel, int slot)
{
    auto* hide = smallButton(panel, QStringLiteral("x4x%1").arg(slot), tr("Hide"), 9, false);
    // Both buttons are placed from the panel's right edge, so the panel must already have its
    // final width from buildContents.
    hide->setGeometry(panel->width() - 75, 10, 30, 15);
    connect(hide, &QPushButton::clicked, this, [this, slot] { bsMnPanHide(slot); });
    auto* close = smallButton(panel, QStringLiteral("x5x%1").arg(slot), tr("Close"), 9, false);
    close->setGeometry(panel->width() - 40, 10, 30, 15);
    connect(close, &QPushButton::clicked, this, [this, slot] { bsMnPanClose(slot); });
}

void DetailWindows::placeRow(int slot, const QString& title)
{
    Slot& row = rows_[size_t(slot)];
    row.title->setText(title);
    row.title->setToolTip(title);
    // A title height of 20 plus a 2-pixel gap gives 22 per row, the same kRowHeight that
    // bsMnPanClose takes away.
    row.title->resize(214, 20);
    growManager(row.title->height() + 2);
    // When the lone window takes slot 0, the manager moves to kSingleWindowPlace and uses
    // Anchors::kStay instead of following the corner.
    if (slot == 0 && slots_.onlyOne(0))
        Anchors::setDescribedGeometry(manager_, QRect(kSingleWindowPlace, manager_->size()), Anchors::kStay);
    // The new row goes to the bottom of the manager.
    const int top = manager_->height() - 20 - 3;
    // For example, the first row takes the manager from 19 to 41 pixels, so its top is 41 - 23 =
    // 18. A second row makes it 63, with top 40.
    row.title->move(39, top);
    row.close->setGeometry(3, top + 1, 16, 18);
    row.hide->setGeometry(21, top + 1, 16, 18);
    row.hide->setText(QStringLiteral("-"));
}

void DetailWindows::growManager(int delta)
{
    manager_->setHeight(manager_->height() + delta);
    // The saved height follows every change, so an expand after a collapse restores the current
    // number of rows.
    manager_->setSavedHeight(manager_->height());
}

QStringList DetailWindows::listing() const
{
    std::vector<int> open;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (slots_.inUse(slot)) open.push_back(slot);
    // Sorting by the title's y gives the manager's visual order, which differs from slot order
    // once a freed low slot is reused and placed at the bottom.
    std::sort(open.begin(), open.end(), [this](int a, int b) { return rows_[size_t(a)].title->y() < rows_[size_t(b)].title->y(); });
    QStringList lines;
    for (const int slot : open) {
        const Slot& row = rows_[size_t(slot)];
        // An empty rectangle is reported when the panel pointer is null.
        const QRect g = row.window ? row.window->geometry() : QRect();
        lines << QStringLiteral("%1 %2 %3 \"%4\" %5 %6,%7 %8x%9")
                     .arg(slot)
                     .arg(row.kind == kProfile ? QStringLiteral("profile") : QStringLiteral("boxscore"))
                     .arg(row.key)
                     .arg(row.title->text())
                     .arg(row.hide->text() == QLatin1String("H") ? QStringLiteral("hidden") : QStringLiteral("shown"))
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height());
    }
    const QRect m = manager_->geometry();
    // The last line describes the manager itself.
    lines << QStringLiteral("manager %1,%2 %3x%4 %5").arg(m.x()).arg(m.y()).arg(m.width()).arg(m.height())
                 .arg(collapsed() ? QStringLiteral("collapsed") : QStringLiteral("expanded"));
    return lines;
}

void DetailWindows::bsMnPanFoc(int slot)
{
    if (!slots_.inUse(slot)) return;
    Slot& row = rows_[size_t(slot)];
    if (row.window) {
        // A hidden panel has height 0, not a hidden widget, so restoring means setting its saved
        // height back.
        row.window->setHeight(row.window->savedHeight());
        row.window->raise();
    }
    row.hide->setText(QStringLiteral("-"));
    manager_->raise();
}

void DetailWindows::bsMnPanHide(int slot)
{
    if (!slots_.inUse(slot)) return;
    Slot& row = rows_[size_t(slot)];
    // "-" means shown: the panel is hidden by giving it zero height and the button is marked "H".
    // Any other text restores the panel.
    if (row.hide->text() == QLatin1String("-")) {
        if (row.window) row.window->setHeight(0);
        row.hide->setText(QStringLiteral("H"));
    } else {
        bsMnPanFoc(slot);
    }
}

void DetailWindows::bsMnPanClose(int slot)
{
    if (!slots_.inUse(slot)) return;
    // The shrinking below works from the full height, so a collapsed manager is expanded first.
    if (collapsed()) sButton20Click();
    // MagicD is called for both title-strip slots of this window, the upper at kUpperSlots + slot
    // and the lower at kLowerSlots + slot.
    host_.grids().MagicD(DetailGrid::kUpperSlots + slot);
    host_.grids().MagicD(DetailGrid::kLowerSlots + slot);

    Slot& row = rows_[size_t(slot)];
    if (FloatingPanel* panel = row.window) {
        // The click that closes it may come from one of its own buttons: it goes later,
        // hidden and nameless until then.
        panel->hide();
        // Without its name, the dying panel cannot be matched as DetailWindowN before it is
        // deleted, even if a new window reopens in this slot.
        panel->setObjectName(QString());
        panel->deleteLater();
    }
    row.window = nullptr;
    row.kind = 0;

    // Only rows below the closed one move up. For example, with rows at 18, 40 and 62, closing the
    // row at 40 moves the row at 62 to 40, and the manager shrinks by 22.
    const int closedTop = row.title->y();
    for (int other = 0; other < kSlotCount; ++other) {
        if (other == slot || !slots_.inUse(other)) continue;
        Slot& o = rows_[size_t(other)];
        if (o.title->y() <= closedTop) continue;
        for (QPushButton* b : {o.title.data(), o.close.data(), o.hide.data()}) b->move(b->x(), b->y() - kRowHeight);
    }
    growManager(-kRowHeight);
    // The closed row goes back to height 0 at y 0, the free look it had at the start, keeping its
    // x and width.
    for (QPushButton* b : {row.title.data(), row.close.data(), row.hide.data()}) b->setGeometry(b->x(), 0, b->width(), 0);
    slots_.close(slot);
    // When the last window closes, the manager returns to its parking place and follows the lower
    // right corner again.
    if (slots_.count() == 0)
        Anchors::setDescribedGeometry(manager_, QRect(kParkingPlace, manager_->size()), Anchors::kRightBottom);
    emit windowClosed(slot);
}

void DetailWindows::sButton20Click()
{
    // A height of 19 is read as collapsed. With no window open the manager is already 19 high, so
    // a press only takes this branch and the button never shows "H".
    if (manager_->height() == kCollapsedHeight) {
        // Expanding shows the rows again; hidden windows stay hidden.
        manager_->setHeight(manager_->savedHeight());
        collapse_->setText(QStringLiteral("-"));
        return;
    }
    // Collapsing hides each shown window through bsMnPanHide. The saved height is left as it is,
    // so an expand restores the rows.
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (slots_.inUse(slot) && rows_[size_t(slot)].hide->text() != QLatin1String("H")) bsMnPanHide(slot);
    manager_->setHeight(kCollapsedHeight);
    collapse_->setText(QStringLiteral("H"));
}

void DetailWindows::sButton25Click()
{
    // Each open slot is closed in turn, and every close shrinks the manager by one row.
    if (collapsed()) sButton20Click();
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (slots_.inUse(slot)) bsMnPanClose(slot);
}

} // namespace zorvex
