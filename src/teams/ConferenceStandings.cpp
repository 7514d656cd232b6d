/*
 * Shows the East and West standings side by side and the play-off bracket to their right, and
 * shares the widget's width out among the three panels. room() computes the split and how many
 * record columns fit, placePanels() applies it, and resizeEvent() refits the tables' columns
 * whenever the conferences' width changes. reload(), run from the host's reload chain at the
 * standings stage or from the hidden reload button, empties both tables, reloads the bracket, then
 * fills each conference from the season's team table. Each table has a black separator line under
 * the play-off places whose height depends on the connected league and which moves with the
 * table's scroll position.
 */
#include "teams/ConferenceStandings.h"

#include "app/ViewHost.h"
#include "data/ResultSet.h"
#include "grid/GridView.h"
#include "grid/ResultSetModel.h"
#include "league/LeagueSession.h"
#include "models/StandingsModel.h"
#include "teams/PlayoffBracketView.h"
#include "teams/StandingsLogoDelegate.h"

#include <QFrame>
#include <QResizeEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <tuple>

namespace zorvex {

namespace {

constexpr int kPanelWidth = ConferenceStandings::kPanelWidth;
constexpr int kGap = 12;  // between the panels
constexpr int kStandingsFields = StandingsModel::kStandingsFields;  // the record columns follow
constexpr int kPanelTop = ConferenceStandings::kPanelTop;
// 368 - 18 = 350: the grid's offset of 8, its 25 + 15 * 21 = 340 pixels, and 2 more.
constexpr int kPanelHeight = ConferenceStandings::kHeight - kPanelTop;
constexpr int kGridTop = ConferenceStandings::kGridTop;

GridStyle standingsStyle()
{
    GridStyle style;
    style.rowHeight = ConferenceStandings::kRowHeight;
    style.fontPixelSize = 13;
    style.textColor = Qt::black;
    style.titleRowHeight = ConferenceStandings::kTitleHeight;
    style.indicatorWidth = 12;
    // Both scroll bars are off; placeSeparator() still reads the vertical bar's value, because the
    // table's scroll position lives there.
    style.horizontalScrollBar = false;
    style.verticalScrollBar = false;
    style.flat = true;
    return style;
}

QLabel* caption(QWidget* parent, const QString& text, const QRect& geometry, bool bold)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    label->setGeometry(geometry);
    return label;
}

} // namespace

ConferenceStandings::ConferenceStandings(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("ConferenceStandings"));
    setGeometry(0, 0, 1016, kHeight);
    east_ = conferenceGrid(QStringLiteral("sPanelEast"), QStringLiteral("DBGridEh4"), QStringLiteral("Panel23"),
                           tr("Eastern Conference"), 4, eastModel_, eastLine_, sides_[0]);
    west_ = conferenceGrid(QStringLiteral("sPanelWest"), QStringLiteral("DBGridEh22"), QStringLiteral("Panel33"),
                           tr("Western Conference"), 4 + kPanelWidth + kGap, westModel_, westLine_, sides_[1]);

    const int left = 4 + 2 * (kPanelWidth + kGap);
    bracketCaption_ = caption(this, tr("Playoff's Grid"), QRect(left, 2, 200, 16), true);
    bracketPanel_ = new QFrame(this);
    bracketPanel_->setObjectName(QStringLiteral("sPanelPlayoffs"));
    bracketPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bracketPanel_->setGeometry(left, kPanelTop, 1016 - left - 4, kPanelHeight);
    bracket_ = new PlayoffBracketView(bracketPanel_);
    bracket_->setGeometry(bracketPanel_->contentsRect());
    connect(bracket_, &PlayoffBracketView::seriesWanted, this, &ConferenceStandings::seriesWanted);
    // The width is shared out as the window grows (see room()).
    placePanels();

    // The command button of the tables, out of sight left of the tab.
    auto* reloadButton = new QPushButton(tr("tables Reload (b15)"), this);
    reloadButton->setObjectName(QStringLiteral("sButton15"));
    // Kept off screen at x = -500, so the button never shows and is reached only through its
    // clicked signal.
    reloadButton->setGeometry(-500, 0, 120, 20);
    connect(reloadButton, &QPushButton::clicked, this, &ConferenceStandings::sButton15Click);

    host_.onLeagueConnected(this, [this](const QString& league) { placeSeparators(league); });
    // Registered in the host's reload chain at the standings stage, so the tables are rebuilt when
    // the chain runs.
    host_.reloadChain().add(ReloadStage::Standings, QStringLiteral("standings"), [this] { reload(); });
}

QTableView* ConferenceStandings::conferenceGrid(const QString& panelName, const QString& gridName,
                                                const QString& lineName, const QString& title, int left,
                                                ResultSetModel*& model, QFrame*& line, Side& side)
{
    side.title = caption(this, title, QRect(left, 2, 160, 16), true);
    side.hint = caption(this, tr("*Double click to get Roster!"), QRect(left + 150, 2, kPanelWidth - 150, 16), false);
    side.hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* panel = new QFrame(this);
    side.panel = panel;
    panel->setObjectName(panelName);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(left, kPanelTop, kPanelWidth, kPanelHeight);

    // The indicator column lies outside the panel, 12 pixels to the left.
    auto* grid = GridView::create(panel, gridName, standingsStyle(), QRect(-12, kGridTop, kPanelWidth + 12, kGridHeight));
    model = GridView::model(grid);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setItemDelegate(
        new StandingsLogoDelegate(&host_.logos(), [this] { return host_.context().LeagueName; }, grid));
    // The grid is passed along so a single handler serves both tables.
    connect(grid, &QAbstractItemView::doubleClicked, this, [this, grid] { DBGridEh4DblClick(grid); });

    line = new QFrame(panel);
    line->setObjectName(lineName);
    line->setStyleSheet(QStringLiteral("background:black;"));
    // Starts at the NBA height until placeSeparators() learns the league; raise() keeps the line
    // above the grid, which is its sibling inside the panel.
    line->setGeometry(0, separatorTop(QStringLiteral("NBA")), kPanelWidth, 1);
    line->raise();
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, line, [this, grid, line] { placeSeparator(grid, line); });
    return grid;
}

int ConferenceStandings::separatorTop(const QString& league)
{
    if (league == QLatin1String("NBA")) return 201;
    if (league == QLatin1String("WNBA")) return 113;
    return -1;
}

void ConferenceStandings::placeSeparators(const QString& league)
{
    const int top = separatorTop(league);
    // The previous league's height stays in separatorTop_.
    if (top < 0) return; // any other league leaves the lines where they are
    separatorTop_ = top;
    placeSeparator(east_, eastLine_);
    placeSeparator(west_, westLine_);
}

void ConferenceStandings::placeSeparator(const QTableView* grid, QFrame* line) const
{
    // Scrolling goes by whole rows: the line moves up with them and hides under the titles.
    const int top = separatorTop_ - grid->verticalScrollBar()->value() * kRowHeight;
    line->move(line->x(), top);
    line->setVisible(top > kGridTop + kTitleHeight);
    line->raise();
    line->update();
}

void ConferenceStandings::sButton15Click()
{
    host_.runCommand([this] { reload(); });
}

void ConferenceStandings::reload()
{
    // Emptied first, so a failed read or a season with no table leaves blank tables rather than
    // the previous season's rows.
    eastModel_->setResultSet(std::make_shared<ResultSet>());
    westModel_->setResultSet(std::make_shared<ResultSet>());
    reloadBracket();
    // The season's own table, or for a playoffs entry the one of the entry listed before it.
    QString table;
    if (!host_.runOnLeague([&](LeagueSession& league) { table = StandingsModel(league.database().read(), host_.context()).teamTable(); }))
        return;
    if (table.isEmpty()) return;
    // Conference 1 goes to the East table and 0 to the West.
    showConference(east_, eastModel_, kEastSlot, table, 1);
    showConference(west_, westModel_, kWestSlot, table, 0);
}

void ConferenceStandings::showConference(QTableView* grid, ResultSetModel* model, int slot, const QString& table,
                                         int conference)
{
    auto rows = std::make_shared<ResultSet>();
    if (!host_.runOnLeague([&](LeagueSession& league) {
            *rows = StandingsModel(league.database().read(), host_.context()).conference(table, conference);
        }))
        return;
    // Skipped when runOnLeague fails, so the model keeps the empty set that reload() gave it.
    model->setResultSet(rows);
    fitColumns(grid, slot);
}

void ConferenceStandings::fitColumns(QTableView* grid, int slot)
{
    const int widths[] = {114, 30, 31, 31, 37, 37, 37, 0};
    // The widths apply to the standings' own columns in order.
    for (int c = 0; c < kStandingsFields; ++c) GridView::setColumnWidth(grid, c, widths[c]);
    const QString titles[kRecordColumns] = {tr("GB"), tr("Home"), tr("Road"), tr("L10"), tr("Strk")};
    QString columns = kColumnSpec;
    for (int i = 0; i < kRecordColumns; ++i) {
        const bool shown = i < room_.recordColumns;
        GridView::setColumnWidth(grid, kStandingsFields + i, shown ? kRecordWidths[i] : 0);
        // Each record column adds its title, or "xxx" when it does not fit, then '!'; with one
        // column shown the spec ends "xxx!GB!xxx!xxx!xxx!xxx!".
        columns += (shown ? titles[i] : QStringLiteral("xxx")) + QLatin1Char('!');
    }
    host_.grids().Magic(grid, slot, {.columnSpec = columns, .sortTitle = QStringLiteral("%")});
}

ConferenceStandings::Room ConferenceStandings::room(int width)
{
    Room room;
    // The standings' own columns take a few pixels more than their panel (the hidden key column).
    constexpr int kOwnColumnsOver = 4;
    int full = kPanelWidth + kOwnColumnsOver;
    for (const int w : kRecordWidths) full += w;
    const int shared = width - 2 * 4 - 2 * kGap;  // the margins and the gaps between the panels
    // At 1016 pixels: shared = 1016 - 8 - 24 = 984, (984 - 264) / 2 = 360, which lies within
    // 326..522, and the bracket gets 984 - 720 = 264. The clamp keeps each conference between its
    // bare width and the width that holds every record column; a narrow window can leave the
    // bracket less than kBracketLeast.
    room.conferenceWidth = std::clamp((shared - kBracketLeast) / 2, kPanelWidth, full);
    room.bracketWidth = shared - 2 * room.conferenceWidth;
    int needed = kPanelWidth + kOwnColumnsOver;
    // Adds record columns in order while they fit: at 360 pixels, 330 + 30 = 360 fits "GB", but
    // 360 + 44 exceeds the width, so one column shows.
    while (room.recordColumns < kRecordColumns && needed + kRecordWidths[room.recordColumns] <= room.conferenceWidth)
        needed += kRecordWidths[room.recordColumns++];
    return room;
}

void ConferenceStandings::placePanels()
{
    room_ = room(width());
    const int w = room_.conferenceWidth;
    int left = 4;
    for (int i = 0; i < 2; ++i) {
        const Side& side = sides_[i];
        side.panel->setGeometry(left, kPanelTop, w, kPanelHeight);
        (i == 0 ? east_ : west_)->setGeometry(-12, kGridTop, w + 12, kGridHeight);
        QFrame* line = i == 0 ? eastLine_ : westLine_;
        line->resize(w, 1);
        side.title->move(left, 2);
        side.hint->setGeometry(left + 150, 2, w - 150, 16);
        left += w + kGap;
    }
    bracketCaption_->move(left, 2);
    bracketPanel_->setGeometry(left, kPanelTop, room_.bracketWidth, kPanelHeight);
    bracket_->setGeometry(bracketPanel_->contentsRect());
}

void ConferenceStandings::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int before = room_.conferenceWidth;
    placePanels();
    // When the conferences keep their width, the columns and titles still fit and the rows keep
    // their order.
    if (room_.conferenceWidth == before) return;
    // The titles are laid over the grid's width: they are made anew for the new columns.
    // The rows go back to their first order (best first) with them, as after the season reload.
    for (const auto& [grid, model, slot] : {std::tuple{east_, eastModel_, kEastSlot}, std::tuple{west_, westModel_, kWestSlot}}) {
        const std::shared_ptr<ResultSet> rows = model->resultSet();
        // Skips a model with no record columns yet, such as the empty set that reload() installs,
        // so there is nothing to refit.
        if (!rows || rows->fieldCount() <= kStandingsFields) continue;
        // Setting the same rows again puts them back in their loaded order before the columns are
        // refitted.
        model->setResultSet(rows);
        fitColumns(grid, slot);
    }
}

void ConferenceStandings::reloadBracket()
{
    PlayoffBracketData data;
    QHash<QString, int> keys;
    if (!host_.runOnLeague([&](LeagueSession& league) {
            StandingsModel model(league.database().read(), host_.context());
            data = model.bracket(league.seasons());
            // Team keys are read only for a bracket that was found, so a season without play-offs
            // builds no badges.
            if (data.found) keys = model.teamKeys();
        }))
        return;
    // The teams' codes and colours, for the names that do not fit.
    QHash<QString, PlayoffBracketView::Badge> badges;
    const QString league = host_.context().LeagueName;
    for (auto team = keys.cbegin(); team != keys.cend(); ++team)
        badges.insert(team.key(), {host_.logos().teamCode(league, team.value()), host_.logos().teamColor(league, team.value())});
    bracket_->setBracket(data, badges);
}

void ConferenceStandings::DBGridEh4DblClick(const QTableView* grid)
{
    const auto* model = grid ? qobject_cast<const ResultSetModel*>(grid->model()) : nullptr;
    if (!model || !model->resultSet() || model->resultSet()->isEmpty()) return;
    // With no current row, the first row's team is taken.
    const int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : 0;
    // The roster is asked for by the Team value without its first ten characters.
    const QString team = model->resultSet()->value(row, QStringLiteral("Team")).toString().mid(10);
    emit rosterWanted(team);
}

} // namespace zorvex
