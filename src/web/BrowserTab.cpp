/*
 * Lays out the browser tab's column of address lists and buttons and a strip of eight page slots,
 * and opens pages in web views. BrowserSlots decides which slot a page takes and where each tab
 * stands. placeTabs moves the panels to those positions, and brShow colours the chosen tab and
 * moves its view into sight while all the others are moved far left. showProgress mirrors the
 * shown page's load percent. Each view's signals write into their slot only while pages_ still
 * holds that view, so a replaced or closed page never updates the slot's new page.
 */
#include "web/BrowserTab.h"

#include "app/Anchors.h"
#include "app/Controls.h"
#include "app/ViewHost.h"
#include "data/TeamPageAddress.h"
#include "models/LeagueSettingsModel.h"
#include "web/BrowserPages.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QWebEngineView>

namespace zorvex {

using Controls::button;
using Controls::label;

namespace {

constexpr int kColumnLeft = 6;
constexpr int kColumnWidth = 174;

QComboBox* addressList(QWidget* parent, const QString& name, int top)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setGeometry(kColumnLeft, top, kColumnWidth, 21);
    box->setMaxVisibleItems(20);
    return box;
}

QFrame* area(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setGeometry(geometry);
    return frame;
}

void paint(QWidget* widget, const QColor& colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    // The text stays black whatever the inherited palette gives.
    p.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(p);
}

// The base address of the team pages, from the league's settings.
QString teamPagesBase(LeagueSession& league)
{
    return LeagueSettingsModel(league.database().read()).teamPagesBase();
}

} // namespace

BrowserTab::BrowserTab(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("TabSheet6"));

    label(this, QStringLiteral("sLabel150"), tr("Порталы :"), QRect(kColumnLeft, 8, kColumnWidth, 16), true);
    portals_ = addressList(this, QStringLiteral("por_com"), 26);
    host_.lists().addSettingsList(portals_, 0);
    connect(button(this, QStringLiteral("porG"), tr("Загрузить"), QRect(kColumnLeft, 50, 90, 24)),
            &QPushButton::clicked, this, &BrowserTab::porGClick);

    label(this, QStringLiteral("sLabel151"), tr("Травмы :"), QRect(kColumnLeft, 86, kColumnWidth, 16), true);
    injuries_ = addressList(this, QStringLiteral("inj_com"), 104);
    host_.lists().addSettingsList(injuries_, 1);
    connect(button(this, QStringLiteral("injG"), tr("Загрузить"), QRect(kColumnLeft, 128, 90, 24)),
            &QPushButton::clicked, this, &BrowserTab::injGClick);

    teamsCaption_ = label(this, QStringLiteral("sLabel152"), tr("Команды :"),
                          QRect(kColumnLeft, 164, kColumnWidth, 16), true);
    teams_ = addressList(this, QStringLiteral("s1_com"), 182);
    teams_->setMaxVisibleItems(32);
    host_.lists().addTeamList(teams_);
    connect(button(this, QStringLiteral("tmsG"), tr("Загрузить"), QRect(kColumnLeft, 206, 90, 24)),
            &QPushButton::clicked, this, &BrowserTab::tmsGClick);

    connect(button(this, QStringLiteral("sButton14"), tr("Close [all]"),
                   QRect(kColumnLeft, 248, kColumnWidth, 25)),
            &QPushButton::clicked, this, &BrowserTab::sButton14Click);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("brProgress"));
    progress_->setGeometry(kColumnLeft, 280, kColumnWidth, 16);
    progress_->setRange(0, 100);
    // Hidden until a shown page is loading.
    progress_->hide();

    // The game of the calendar's current row; its button has no action yet.
    label(this, QStringLiteral("sLabel153"), tr("Матч :"), QRect(kColumnLeft, 316, kColumnWidth, 16), true);
    homeTeam_ = label(this, QStringLiteral("DBText2"), QString(), QRect(kColumnLeft, 334, 80, 16));
    label(this, QStringLiteral("sLabel154"), QStringLiteral("-"), QRect(kColumnLeft + 84, 334, 8, 16));
    awayTeam_ = label(this, QStringLiteral("DBText3"), QString(), QRect(kColumnLeft + 94, 334, 80, 16));
    button(this, QStringLiteral("liveG"), tr("Загрузить"), QRect(kColumnLeft, 354, 90, 24));
    QLabel* hint = label(this, QStringLiteral("sLabel155"), tr("*Матч выбирается в календаре (пробел)"),
                         QRect(kColumnLeft, 382, kColumnWidth, 32));
    hint->setWordWrap(true);

    // The strip of page tabs starts under the window's top menu, which lies over the tab's top
    // edge from the middle on.
    menu_ = area(this, QStringLiteral("forBRMenu"), QRect(186, 10, 826, 56));
    web_ = area(this, QStringLiteral("forBRWeb"), QRect(186, 70, 826, 618));
    // The page takes the room of a larger window; the strip of page tabs widens with it.
    Anchors::set(menu_, Anchors::kWide);
    Anchors::set(web_, Anchors::kFill);
    // All eight panels are made up front; open only moves them into the strip.
    for (int slot = 0; slot < BrowserSlots::kCount; ++slot) makeSlot(slot);

    // The team pages' service is named after the base address of the league's settings.
    host_.onLeagueConnected(this, [this](const QString&) { showTeamService(); });
}

void BrowserTab::makeSlot(int slot)
{
    auto* panel = new QFrame(menu_);
    panel->setObjectName(BrowserSlots::panelName(slot));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    paint(panel, BrowserSlots::kTabColour);
    // The panel starts at the free position, out of sight, until its slot opens.
    panel->setGeometry(BrowserSlots::kFreeLeft, 3, 100, menu_->height() - 6);
    // Presses on the panel reach eventFilter, which shows the slot.
    panel->installEventFilter(this);

    auto* close = button(panel, BrowserSlots::closeButtonName(slot), QStringLiteral("X"), QRect(81, 2, 16, 16));
    // The slot comes from the button's own name ("brMBut3" gives 3); any other name gives -1,
    // which brClose ignores as a closed slot.
    connect(close, &QPushButton::clicked, this, [this, close] { brClose(BrowserSlots::slotOfName(close->objectName())); });

    QLabel* title = label(panel, QString(), QString(), QRect(4, 5, 76, 16), true);
    QFont underlined = title->font();
    underlined.setUnderline(true);
    title->setFont(underlined);
    QLabel* address = label(panel, QString(), QString(), QRect(4, 27, 92, panel->height() - 29));
    address->setWordWrap(true);
    address->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panels_[size_t(slot)] = panel;
    titles_[size_t(slot)] = title;
    addresses_[size_t(slot)] = address;
}

bool BrowserTab::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const int slot = BrowserSlots::slotOfName(watched->objectName());
        // Only the slot's own panel counts, and the press is consumed so that it goes no further.
        if (slot >= 0 && watched == panels_[size_t(slot)]) {
            brShow(slot);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BrowserTab::brMainGo(const QString& title, const QString& address, const QString& shortName)
{
    // A blank address opens nothing and takes no slot.
    if (address.trimmed().isEmpty()) return;
    const BrowserSlots::Opened opened = slots_.open();
    const auto s = size_t(opened.slot);
    // A replaced slot still holds the oldest page's view, which is deleted here; the QPointer then
    // reads null.
    if (pages_[s]) delete pages_[s];
    // Run after open, because replacing the oldest page shifts the other tabs left.
    placeTabs();
    titles_[s]->setText(title);
    addresses_[s]->setText(BrowserPages::addressCaption(address, shortName));

    auto* view = new QWebEngineView(web_);
    view->setObjectName(QStringLiteral("brWeb%1").arg(opened.slot));
    const QSize room = Anchors::describedGeometry(web_).size();
    // The view fills web_'s described size, inset by 3 on each side.
    Anchors::setDescribedGeometry(view, QRect(kShownLeft, 3, room.width() - 6, room.height() - 6), Anchors::kFill);
    pages_[s] = view;
    loadPercent_[s] = 0;
    const int slot = opened.slot;
    connect(view, &QWebEngineView::loadStarted, this, [this, slot, view] {
        // A replaced or closed view's late signals are dropped here.
        if (pages_[size_t(slot)] != view) return;
        loadPercent_[size_t(slot)] = 0;
        showProgress();
    });
    connect(view, &QWebEngineView::loadProgress, this, [this, slot, view](int percent) {
        if (pages_[size_t(slot)] != view) return;
        loadPercent_[size_t(slot)] = percent;
        showProgress();
    });
    connect(view, &QWebEngineView::loadFinished, this, [this, slot, view](bool ok) {
        if (pages_[size_t(slot)] != view) return;
        // The value is set to 100 whether or not the load succeeded, so the progress bar also
        // hides after a failure.
        loadPercent_[size_t(slot)] = 100;
        showProgress();
        // Emitted for the slot's page whichever slot is shown at the time.
        emit pageLoaded(slot, ok);
    });
    view->show();
    // fromUserInput accepts an address typed without a scheme.
    view->load(QUrl::fromUserInput(address.trimmed()));
    brShow(slot);
}

void BrowserTab::brShow(int slot)
{
    if (!slots_.isOpen(slot)) return;
    for (int s = 0; s < BrowserSlots::kCount; ++s) {
        paint(panels_[size_t(s)], BrowserSlots::kTabColour);
        // Views are moved out of sight rather than hidden; only the chosen one is moved back.
        if (QWebEngineView* view = pages_[size_t(s)]) Anchors::moveTo(view, QPoint(kHiddenLeft, 3));
    }
    paint(panels_[size_t(slot)], BrowserSlots::kSelectedColour);
    if (QWebEngineView* view = pages_[size_t(slot)]) Anchors::moveTo(view, QPoint(kShownLeft, 3));
    shown_ = slot;
    showProgress();
}

void BrowserTab::brClose(int slot)
{
    if (!slots_.isOpen(slot)) return;
    // Deleting the view nulls the QPointer, so showProgress and later opens find no page here.
    delete pages_[size_t(slot)];
    const int next = slots_.close(slot);
    placeTabs();
    // No slot is shown until brShow below picks another.
    if (shown_ == slot) shown_ = -1;
    // The next slot shown is the open one with the highest number, which is not necessarily the
    // latest opened.
    if (next >= 0) brShow(next);
    else showProgress();
}

void BrowserTab::sButton14Click()
{
    // Each close packs the remaining tabs left again; the loop visits every slot in number order.
    for (int slot = 0; slot < BrowserSlots::kCount; ++slot)
        if (slots_.isOpen(slot)) brClose(slot);
}

void BrowserTab::showCalendarGame(const QString& home, const QString& away)
{
    homeTeam_->setText(home);
    awayTeam_->setText(away);
}

void BrowserTab::porGClick() { brMainGo(tr(BrowserPages::kPortalTitle), portals_->currentText()); }

void BrowserTab::injGClick() { brMainGo(tr(BrowserPages::kInjuryTitle), injuries_->currentText()); }

void BrowserTab::tmsGClick()
{
    const QString team = teams_->currentText();
    // Without a selected team no page opens.
    if (team.isEmpty()) return;
    QString base;
    // If the league cannot be read, nothing opens. The team is passed as the short name, so the
    // tab caption shows it in capitals.
    if (!host_.runOnLeague([&base](LeagueSession& league) { base = teamPagesBase(league); })) return;
    brMainGo(tr(BrowserPages::kTeamsTitle), TeamPageAddress::of(base, team), team);
}

void BrowserTab::placeTabs()
{
    for (int s = 0; s < BrowserSlots::kCount; ++s) {
        QFrame* panel = panels_[size_t(s)];
        // Only the left position changes; the tab keeps its top.
        panel->move(slots_.left(s), panel->y());
    }
}

void BrowserTab::showProgress()
{
    // The bar shows only for an existing shown page below 100%.
    const bool loading = shown_ >= 0 && pages_[size_t(shown_)] && loadPercent_[size_t(shown_)] < 100;
    if (loading) progress_->setValue(loadPercent_[size_t(shown_)]);
    progress_->setVisible(loading);
}

void BrowserTab::showTeamService()
{
    QString address;
    host_.runOnLeague([&address](LeagueSession& league) { address = teamPagesBase(league); });
    const QUrl base(address);
    const QString host = base.host();
    // An address with no host, such as an empty one, gives the plain caption.
    teamsCaption_->setText(host.isEmpty() ? tr("Команды :") : tr("Команды (%1) :").arg(host));
}

} // namespace zorvex
