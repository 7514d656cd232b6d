#include "teams/ConferenceStandings.h"

#include "app/Anchors.h"
#include "app/Shell.h"
#include "data/ResultSet.h"
#include "grid/GridView.h"
#include "grid/ResultSetModel.h"
#include "league/RosterQueries.h"
#include "teams/StandingsLogoDelegate.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

namespace zorvex {

namespace {

constexpr int kPanelWidth = 326;
constexpr int kPanelTop = ConferenceStandings::kPanelTop;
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

ConferenceStandings::ConferenceStandings(Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell)
{
    setObjectName(QStringLiteral("ConferenceStandings"));
    setGeometry(0, 0, 1016, kHeight);
    east_ = conferenceGrid(QStringLiteral("sPanelEast"), QStringLiteral("DBGridEh4"), QStringLiteral("Panel23"),
                           tr("Eastern Conference"), 4, eastModel_, eastLine_);
    west_ = conferenceGrid(QStringLiteral("sPanelWest"), QStringLiteral("DBGridEh22"), QStringLiteral("Panel33"),
                           tr("Western Conference"), 4 + kPanelWidth + 12, westModel_, westLine_);

    const int left = 4 + 2 * (kPanelWidth + 12);
    caption(this, tr("Playoff's Grid"), QRect(left, 2, 200, 16), true);
    auto* playoffs = new QFrame(this);
    playoffs->setObjectName(QStringLiteral("sPanelPlayoffs"));
    playoffs->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    playoffs->setGeometry(left, kPanelTop, 1016 - left - 4, kPanelHeight);
    auto* construction = new QLabel(tr("Under construction..."), playoffs);
    construction->setAlignment(Qt::AlignCenter);
    construction->setGeometry(0, 0, playoffs->width(), playoffs->height());
    // The playoff panel takes the room of a wider window.
    Anchors::set(playoffs, Anchors::kWide);
    Anchors::set(construction, Anchors::kWide);

    // The command button of the tables, out of sight left of the tab.
    auto* reloadButton = new QPushButton(tr("tables Reload (b15)"), this);
    reloadButton->setObjectName(QStringLiteral("sButton15"));
    reloadButton->setGeometry(-500, 0, 120, 20);
    connect(reloadButton, &QPushButton::clicked, this, &ConferenceStandings::sButton15Click);

    connect(&shell_, &Shell::leagueConnected, this, &ConferenceStandings::placeSeparators);
    shell_.reloadChain().add(ReloadStage::Standings, QStringLiteral("standings"), [this] { reload(); });
}

QTableView* ConferenceStandings::conferenceGrid(const QString& panelName, const QString& gridName,
                                                const QString& lineName, const QString& title, int left,
                                                ResultSetModel*& model, QFrame*& line)
{
    caption(this, title, QRect(left, 2, 160, 16), true);
    caption(this, tr("*Double click to get Roster!"), QRect(left + 150, 2, kPanelWidth - 150, 16), false)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* panel = new QFrame(this);
    panel->setObjectName(panelName);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(left, kPanelTop, kPanelWidth, kPanelHeight);

    // The indicator column lies outside the panel, 12 pixels to the left.
    auto* grid = GridView::create(panel, gridName, standingsStyle(), QRect(-12, kGridTop, kPanelWidth + 12, kGridHeight));
    model = GridView::model(grid);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setItemDelegate(
        new StandingsLogoDelegate(&shell_.logos(), [this] { return shell_.context().LeagueName; }, grid));
    connect(grid, &QAbstractItemView::doubleClicked, this, [this, grid] { DBGridEh4DblClick(grid); });

    line = new QFrame(panel);
    line->setObjectName(lineName);
    line->setStyleSheet(QStringLiteral("background:black;"));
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
    shell_.runCommand([this] { reload(); });
}

QString ConferenceStandings::teamTable()
{
    const SeasonContext& context = shell_.context();
    if (!context.SeasonName.contains(QLatin1String("Playoffs"))) return context.SeasonTeamTable;
    // A playoffs entry shows the standings of the entry listed before it.
    const int selectedEntry = context.SeasonIndex.toInt() - 1;
    const ResultSet rows = shell_.session().database().read().query(RosterQueries::playoffTable(selectedEntry));
    return rows.isEmpty() ? QString() : rows.value(0, 0).toString();
}

void ConferenceStandings::reload()
{
    eastModel_->setResultSet(std::make_shared<ResultSet>());
    westModel_->setResultSet(std::make_shared<ResultSet>());
    const QString table = teamTable();
    if (table.isEmpty()) return;
    showConference(east_, eastModel_, kEastSlot, table, 1);
    showConference(west_, westModel_, kWestSlot, table, 0);
}

void ConferenceStandings::showConference(QTableView* grid, ResultSetModel* model, int slot, const QString& table,
                                         int conference)
{
    auto rows = std::make_shared<ResultSet>(
        shell_.session().database().read().query(RosterQueries::standings(table, conference)));
    for (const int f : {4, 5, 6}) rows->setDisplayFormat(f, QStringLiteral("#.0"));
    model->setResultSet(rows);
    const int widths[] = {114, 30, 31, 31, 37, 37, 37, 0};
    for (int c = 0; c < 8; ++c) GridView::setColumnWidth(grid, c, widths[c]);
    shell_.grids().Magic(grid, slot, {.columnSpec = kColumnSpec, .sortTitle = QStringLiteral("%")});
}

void ConferenceStandings::DBGridEh4DblClick(const QTableView* grid)
{
    const auto* model = grid ? qobject_cast<const ResultSetModel*>(grid->model()) : nullptr;
    if (!model || !model->resultSet() || model->resultSet()->isEmpty()) return;
    const int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : 0;
    const QString team = model->resultSet()->value(row, QStringLiteral("Team")).toString().mid(10);
    emit rosterWanted(team);
}

} // namespace zorvex
