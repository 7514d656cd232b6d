/*
 * Builds the line-standings page: a filter column, then two hidden-tab pages, one with two
 * standings grids and a head-to-head grid, the other with the two teams' game lists. run() first
 * fills the right table (a conference, or a chosen team's conference), selects a row and loads its
 * games. It then fills the left table of all teams, selects the chosen team, and loads its games
 * and the head-to-head list. Filter changes go through Button100Click, which hands run() to the
 * host's runCommand. Calendar clicks arrive as three TeamActivation stages that pick the teams,
 * set home against away, then run. leftStandTeam_ and rightStandTeam_ hold the teams whose cells
 * the grid rules mark.
 */
#include "lines/LineStandingsPage.h"

#include "app/Anchors.h"
#include "app/BusyIndicator.h"
#include "app/Controls.h"
#include "app/ViewHost.h"
#include "data/ResultSet.h"
#include "app/DetailOpeners.h"
#include "grid/GridView.h"
#include "grid/ResultSetModel.h"
#include "lines/BettingFilterChoosers.h"
#include "lines/LineControls.h"
#include "lines/LineMarks.h"
#include "models/LineStatsModel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace zorvex {

namespace {

using Controls::label;

// Six lines, so the legend label is 90 pixels tall.
QStringList standingsLegend()
{
    return QStringList{
        LineStandingsPage::tr("G - игр | W - побед | L - поражений | Pct - процент | Scr - забито | oScr - пр-но "),
        LineStandingsPage::tr("G - игр (-расходы) | W - пробитий фор | L - проигрышей фор"),
        LineStandingsPage::tr("ATS - процент пробития фор | SPL - забито+фора | oScr - пропущено "),
        LineStandingsPage::tr("G - игр (-расходы) | O - игр на болше | U -  игр на меньше"),
        LineStandingsPage::tr("OPct - процент пробития тоталов | gScr - забито | Total - средний тотал "),
        LineStandingsPage::tr("P - возвратов (ничьи, ровно по линии) | M - средняя разница (от линии)"),
    };
}

QStringList gamesLegend()
{
    return QStringList{
        LineStandingsPage::tr("HF - хозяева забросили | AF - гости забросили"),
        LineStandingsPage::tr("LS - фора перед матчем | GS - фора результаты игры"),
        LineStandingsPage::tr("LT - тотал перед матчем | GT - тотал игры"),
        LineStandingsPage::tr("Purple mark - team loses (поражения команды)"),
        LineStandingsPage::tr("Blue mark - cover/over (пробита фора/тотал)"),
    };
}

// The column sits at x 4 and is 138 wide, ending at 142; the pages start at 146, 4 pixels to its
// right.
constexpr int kFilterWidth = 138;
constexpr int kPagesLeft = 146;
constexpr int kTableWidth = 428;
// The right table starts 2 pixels past the left one. The pages are 2 * 428 + 6 = 862 wide, which
// leaves 4 pixels beyond the right table's end at 858.
constexpr int kRightLeft = kTableWidth + 2;

MagicOptions listOptions(const QString& columnSpec, bool scrollBarGap, const QString& sortTitle = {})
{
    // The standings pass scrollBarGap false and the game lists true; the title row is 22 high,
    // matching gridStyle().
    return {.scrollBarGap = scrollBarGap, .titleHeight = 22, .columnSpec = columnSpec, .sortTitle = sortTitle};
}

} // namespace

// Each measure's column spec for Magic, with the sort title taken from a column in that spec.
LineStandingsPage::Presentation LineStandingsPage::presentation(LineMeasure measure)
{
    switch (measure) {
    case LineMeasure::WinLoss: return {QStringLiteral("Team<<<!G!W!L!P!%!M!S!A!"), QStringLiteral("%")};
    case LineMeasure::Spread: return {QStringLiteral("Team<<<!G!W!L!P!ATS!M!S+L!A!"), QStringLiteral("ATS")};
    case LineMeasure::Total: return {QStringLiteral("Team<<<!G!O!U!P!O%!M!S+A!LT!"), QStringLiteral("O%")};
    }
    // Reached only by a value outside the three cases, and gives an empty spec and sort title.
    return {};
}

LineStandingsPage::LineStandingsPage(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("LineStandingsPage"));
    makeFilterColumn();

    leftTeam_ = LineControls::chooser(this, QStringLiteral("ComboBoxEx9"), tr("Положение команд :"),
                                      kPagesLeft, 0, 200);
    rightTeam_ = LineControls::chooser(this, QStringLiteral("ComboBoxEx10"), tr("Положение команд :"),
                                       kPagesLeft + kRightLeft, 0, 200);
    // The right list gets the two conferences as well. run() reads its indexes 0 and 1 as East and
    // West and anything from 2 as a team, which matches the offset of 2 that selectTeam gets
    // below.
    host_.lists().addTeamList(leftTeam_);
    host_.lists().addTeamList(rightTeam_,
                               {tr("Восточная конференция"), tr("Западная конференция")});

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("StandingsPages"));
    // With the tab row hidden, the Таблица and Матчи buttons in the filter column switch the
    // pages.
    pages_->tabBar()->hide();
    pages_->setGeometry(kPagesLeft, 44, 2 * kTableWidth + 6, 618);
    Anchors::set(pages_, Anchors::kFill);
    auto* tables = new QWidget;
    tables->setObjectName(QStringLiteral("TabSheet26"));
    auto* games = new QWidget;
    games->setObjectName(QStringLiteral("TabSheet27"));
    pages_->addTab(tables, tr(" Таблица "));
    pages_->addTab(games, tr(" Матчи "));
    makeTablesPage(tables);
    makeGamesPage(games);

    // A calendar click: the clicked team on the left, its opponent on the right, home against
    // away, then the view.
    TeamActivation& activation = host_.teamActivation();
    activation.add(TeamActivation::Stage::LineStandingsTeams, QStringLiteral("line standings teams"),
                   [this](TeamActivation::Game& game) {
                       // The left list has no extra entries, so its offset is 0.
                       TeamActivation::selectTeam(leftTeam_, 0, game.clicked);
                       TeamActivation::selectTeam(rightTeam_, 2, game.opponent);
                   });
    activation.add(TeamActivation::Stage::LineStandingsFilters, QStringLiteral("line standings filters"),
                   [this](TeamActivation::Game&) {
                       // The blockers keep the two arena changes from running the view; the
                       // LineStandings stage runs it once afterwards.
                       const QSignalBlocker blockLeft(leftWhere_);
                       const QSignalBlocker blockRight(rightWhere_);
                       leftWhere_->setCurrentIndex(int(HomeAway::Home));
                       rightWhere_->setCurrentIndex(int(HomeAway::Away));
                   });
    activation.add(TeamActivation::Stage::LineStandings, QStringLiteral("line standings"),
                   [this](TeamActivation::Game&) { run(); });
}

void LineStandingsPage::makeFilterColumn()
{
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("StandingsFilters"));
    // Controls in the column are 4 pixels narrower than it, 134 wide.
    column->setGeometry(4, 0, kFilterWidth, 640);
    const int w = kFilterWidth - 4;

    view_ = Controls::button(column, QStringLiteral("Button100"), tr("Просмотр"), QRect(0, 4, w, 26));
    // A click does not build the tables in place; Button100Click hands run() to the host.
    connect(view_, &QPushButton::clicked, this, &LineStandingsPage::Button100Click);

    lineKind_ = LineControls::fixedChooser(host_, column, QStringLiteral("sComboBox5"),
                                           tr("1) Фора-тотал :"), 0, 36, w);
    segment_ = LineControls::fixedChooser(host_, column, QStringLiteral("sComboBox8"),
                                          tr("2) Отрезок матча :"), 0, 80, w);
    tableType_ = LineControls::fixedChooser(host_, column, QStringLiteral("sComboBox9"),
                                            tr("3) Тип таблицы :"), 0, 124, w);
    // The total exists only against the line; the absolute result only with the spread.
    connect(lineKind_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Line kind 1 is the total and table type 1 is against the line. Setting type 1 never
        // bounces back, since only type 0 touches the line kind, and line kind 0 touches nothing,
        // so the pair cannot loop. Neither box reruns the view; the new measure applies on the
        // next run.
        if (index == 1) tableType_->setCurrentIndex(1);
    });
    connect(tableType_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index == 0) lineKind_->setCurrentIndex(0);
    });

    label(column, QStringLiteral("LeftFiltersCaption"), tr("Фильтры ЛВ таблицы"), QRect(0, 178, w, 18), true);
    leftWhere_ = LineControls::fixedChooser(host_, column, QStringLiteral("ComboBoxEx11"),
                                            tr("1) Дома / На выезде :"), 0, 198, w);
    leftRest_ = LineControls::fixedChooser(host_, column, QStringLiteral("ComboBoxEx13"),
                                           tr("2) По ситуации :"), 0, 242, w);
    label(column, QStringLiteral("RightFiltersCaption"), tr("Фильтры ПР таблицы"), QRect(0, 296, w, 18), true);
    rightWhere_ = LineControls::fixedChooser(host_, column, QStringLiteral("ComboBoxEx12"),
                                             tr("1) Дома / На выезде :"), 0, 316, w);
    rightRest_ = LineControls::fixedChooser(host_, column, QStringLiteral("ComboBoxEx18"),
                                            tr("2) По ситуации :"), 0, 360, w);

    // The left filters drive the right ones; a change of either runs the view.
    connect(leftWhere_, &QComboBox::currentIndexChanged, this, [this](int index) {
        {
            // The right arena is set under a blocker, so one left change runs the view once and
            // not twice.
            const QSignalBlocker block(rightWhere_);
            rightWhere_->setCurrentIndex(index);
        }
        Button100Click();
    });
    connect(leftRest_, &QComboBox::currentIndexChanged, this, [this](int index) {
        {
            const QSignalBlocker block(rightRest_);
            rightRest_->setCurrentIndex(index);
        }
        Button100Click();
    });
    // A change on the right alone alters only the right table's filters, but it still reruns both
    // tables.
    connect(rightWhere_, &QComboBox::currentIndexChanged, this, &LineStandingsPage::Button100Click);
    connect(rightRest_, &QComboBox::currentIndexChanged, this, &LineStandingsPage::Button100Click);

    auto* tablesButton = Controls::button(column, QStringLiteral("sButton1"), tr("Таблица"),
                                          QRect(0, 420, w / 2 - 2, 26));
    auto* gamesButton = Controls::button(column, QStringLiteral("sButton12"), tr("Матчи"),
                                         QRect(w / 2 + 2, 420, w / 2 - 2, 26));
    // The two buttons are the page switch of the hidden tab row: the one of the page shown stays
    // pressed, so each reads as the page it shows, apart from "Просмотр", which runs the view.
    auto* pageButtons = new QButtonGroup(column);
    // Exclusive and checkable, so exactly one page button stays pressed.
    pageButtons->setExclusive(true);
    for (QPushButton* b : {tablesButton, gamesButton}) {
        b->setCheckable(true);
        pageButtons->addButton(b);
    }
    tablesButton->setChecked(true);
    tablesButton->setToolTip(tr("Показать таблицы"));
    gamesButton->setToolTip(tr("Показать матчи команд"));
    view_->setToolTip(tr("Построить таблицы по фильтрам"));
    connect(tablesButton, &QPushButton::clicked, this, [this] { pages_->setCurrentIndex(0); });
    connect(gamesButton, &QPushButton::clicked, this, [this] { pages_->setCurrentIndex(1); });

    // The bettor's choosers under the page buttons: both tables and their game lists follow them.
    betting_ = new BettingFilterChoosers(column, 452, w);
    connect(betting_, &BettingFilterChoosers::changed, this, &LineStandingsPage::Button100Click);
}

void LineStandingsPage::makeTablesPage(QWidget* page)
{
    const GridStyle style = LineControls::gridStyle();
    // The left table is 470 high, so its caption and notes start at 478, 496 and 516.
    left_ = GridView::create(page, QStringLiteral("DBGridEh15"), style, QRect(0, 4, kTableWidth, 470),
                             QStringLiteral("DataSource71"));
    // A larger window makes the left table taller (its notes move down) and gives the right
    // column its width, the head-to-head grid its height.
    Anchors::set(left_, Anchors::kTall);
    Anchors::set({label(page, QStringLiteral("StandingsCaption"), tr("NBA Standings [W/L, ATS or Overs]"),
                        QRect(0, 478, kTableWidth, 18), true),
                  label(page, QStringLiteral("StandingsClickNote"), tr("*Сlick to get Games List!"),
                        QRect(0, 496, kTableWidth, 18)),
                  LineControls::legend(page, QStringLiteral("StandingsLegend"), standingsLegend(), 0, 516, kTableWidth + 40)},
                 Anchors::kBottom);

    right_ = GridView::create(page, QStringLiteral("DBGridEh16"), style, QRect(kRightLeft, 4, kTableWidth, 300),
                              QStringLiteral("DataSource72"));
    label(page, QStringLiteral("HeadToHeadCaption"), tr("Личные встречи :"), QRect(kRightLeft, 310, 200, 18), true);
    QLabel* note = label(page, QStringLiteral("HeadToHeadNote"), tr("*Double click to get BoxScore!"), QRect(kRightLeft + 200, 310, kTableWidth - 200, 18));
    note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    headToHead_ = GridView::create(page, QStringLiteral("DBGridEh17"), style,
                                   QRect(kRightLeft, 330, kTableWidth, 264), QStringLiteral("DataSource43"));
    Anchors::set({right_, note}, Anchors::kWide);
    Anchors::set(headToHead_, Anchors::kFill);
    // Head-to-head rows are marked for the right table's team: its losses, its bold cells and the
    // line colours.
    GridView::model(headToHead_)->setCellRule([this](const ResultSet& rows, int row, int column) {
        return LineMarks::cell(rows, row, column, rightStandTeam_);
    });
    DetailOpeners::openBoxScores(host_, headToHead_);

    // Clicks are passed through runCommand, as the filter changes are, rather than loading inside
    // the signal.
    connect(left_, &QTableView::clicked, this, [this] { host_.runCommand([this] { DBGridEh15CellClick(); }); });
    connect(right_, &QTableView::clicked, this, [this] { host_.runCommand([this] { DBGridEh16CellClick(); }); });
}

void LineStandingsPage::makeGamesPage(QWidget* page)
{
    const GridStyle style = LineControls::gridStyle();
    label(page, QStringLiteral("LeftGamesCaption"), tr("Матчи команды :"), QRect(0, 4, 200, 18), true);
    label(page, QStringLiteral("LeftGamesNote"), tr("*Double click to get BoxScore!"), QRect(200, 4, kTableWidth - 200, 18))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    leftGames_ = GridView::create(page, QStringLiteral("DBGridEh18"), style, QRect(0, 24, kTableWidth, 470),
                                  QStringLiteral("DataSource35"));
    // The left list grows taller, the right one wider and taller; the notes under them move down.
    Anchors::set(leftGames_, Anchors::kTall);
    Anchors::set(LineControls::legend(page, QStringLiteral("GamesLegend"), gamesLegend(), 0, 500, kTableWidth),
                 Anchors::kBottom);

    label(page, QStringLiteral("RightGamesCaption"), tr("Матчи команды :"), QRect(kRightLeft, 4, 200, 18), true);
    QLabel* rightNote = label(page, QStringLiteral("RightGamesNote"), tr("*Double click to get BoxScore!"), QRect(kRightLeft + 200, 4, kTableWidth - 200, 18));
    rightNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rightGames_ = GridView::create(page, QStringLiteral("DBGridEh19"), style, QRect(kRightLeft, 24, kTableWidth, 470),
                                   QStringLiteral("DataSource36"));
    Anchors::set(rightNote, Anchors::kWide);
    Anchors::set(rightGames_, Anchors::kFill);
    Anchors::set(label(page, QStringLiteral("RightGamesFilterNote"), tr("Selected games [filtred]"),
                       QRect(kRightLeft, 500, kTableWidth, 18)),
                 Anchors::kBottom);

    // Each game list marks its own side's team, as kept in leftStandTeam_ and rightStandTeam_.
    GridView::model(leftGames_)->setCellRule([this](const ResultSet& rows, int row, int column) {
        return LineMarks::cell(rows, row, column, leftStandTeam_);
    });
    GridView::model(rightGames_)->setCellRule([this](const ResultSet& rows, int row, int column) {
        return LineMarks::cell(rows, row, column, rightStandTeam_);
    });
    DetailOpeners::openBoxScores(host_, leftGames_);
    DetailOpeners::openBoxScores(host_, rightGames_);
}

LineMeasure LineStandingsPage::measure() const
{
    // Any table type but 1 gives wins and losses; type 1 gives the spread, or the total when line
    // kind 1 is chosen.
    if (tableType_->currentIndex() != 1) return LineMeasure::WinLoss;
    return lineKind_->currentIndex() == 1 ? LineMeasure::Total : LineMeasure::Spread;
}

Segment LineStandingsPage::segment() const
{
    // An empty combo's -1 reads as the first segment, and indexes past Game clip to it.
    return Segment(qBound(0, segment_->currentIndex(), int(Segment::Game)));
}

void LineStandingsPage::Button100Click()
{
    host_.runCommand([this] { run(); });
}

LineStandingsPage::~LineStandingsPage() = default;

LineStatsModel LineStandingsPage::model(LeagueSession& league)
{
    LineStatsModel::Progress progress;
    if (busy_)
        progress = [this](int done, int total) {
            // Maps a part's progress into its share of the whole. With 4 parts, part 1 at done 50
            // of total 100 gives (100 + 50) * 100 / 400 = 37 percent; qMin keeps the value at or
            // below 100.
            busy_->setPercent(qMin(100, (busyPart_ * total + done) * 100 / (busyParts_ * total)));
        };
    // Without a gauge the progress callback stays empty.
    return LineStatsModel(league.database().read(), host_.context(), std::move(progress));
}

void LineStandingsPage::run()
{
    // An empty SeasonTeamTable in the context stops the run before any grid is touched.
    if (host_.context().SeasonTeamTable.isEmpty()) return;
    // Several seasons take a moment: a gauge follows the two tables and their game lists.
    const SeasonSpan span = betting_->filters(HomeAway::All, Situation::Any).seasons;
    if (host_.window() && seasonSpanTables(host_.context(), span).size() > 1) {
        busy_ = std::make_unique<BusyIndicator>(host_.window());
        busyPart_ = 0;
        // Four parts: each of the two standings and each of the two game lists advances busyPart_
        // once; the head-to-head read advances none.
        busyParts_ = 4;
    }
    // The guard drops the gauge on every way out, including the early return when the left table
    // is empty.
    const auto gaugeDone = qScopeGuard([this] { busy_.reset(); });
    // The right table: a conference, or the conference of a chosen team.
    StandingsFilter filter;
    const int rightChoice = rightTeam_->currentIndex();
    // Index 0, or -1 with nothing chosen, gives the East and 1 the West. Any other index gives a
    // team, whose conference is shown and whose name becomes rightStandTeam_.
    if (rightChoice <= 0) {
        filter.kind = StandingsFilter::Kind::East;
    } else if (rightChoice == 1) {
        filter.kind = StandingsFilter::Kind::West;
    } else {
        filter = {StandingsFilter::Kind::ConferenceOfTeam, rightTeam_->currentText()};
        rightStandTeam_ = filter.team;
    }
    showStandings(right_, kRightSlot, filter,
                  betting_->filters(HomeAway(rightWhere_->currentIndex()), Situation(rightRest_->currentIndex())));
    const ResultSetModel* rightModel = GridView::model(right_);
    int rightRow = -1;
    if (rightModel->rowCount() > 0) {
        // A conference selects the last row. A team selects the row whose first column is its
        // name; the loop runs only while no row has been found.
        if (filter.kind != StandingsFilter::Kind::ConferenceOfTeam) rightRow = rightModel->rowCount() - 1;
        for (int r = 0; rightRow < 0 && r < rightModel->rowCount(); ++r)
            if (rightModel->resultSet()->value(r, 0).toString() == filter.team) rightRow = r;
    }
    if (rightRow >= 0) {
        selectRow(right_, rightRow);
        // The right side is handled first, so rightStandTeam_ is current when the left click below
        // builds the head-to-head list.
        DBGridEh16CellClick();
    } else {
        // The chosen team has no row under these filters: no games of an earlier team stay.
        GridView::show(rightGames_, ResultSet());
    }

    // The left table: every team; the chosen team's row, else the last one.
    leftStandTeam_ = leftTeam_->currentText();
    // An empty StandingsFilter takes every team.
    showStandings(left_, kLeftSlot, {},
                  betting_->filters(HomeAway(leftWhere_->currentIndex()), Situation(leftRest_->currentIndex())));
    const ResultSetModel* leftModel = GridView::model(left_);
    const int rows = leftModel->rowCount();
    // With no left rows, both left-side lists are emptied and nothing is selected.
    if (rows == 0) {
        GridView::show(leftGames_, ResultSet());
        GridView::show(headToHead_, ResultSet());
        return;
    }
    // The scan stops one short of the end, so a team with no row leaves row at rows - 1 without a
    // separate check.
    int row = 0;
    while (row < rows - 1 && leftModel->resultSet()->value(row, 0).toString() != leftStandTeam_) ++row;
    selectRow(left_, row);
    DBGridEh15CellClick();
}

void LineStandingsPage::showStandings(QTableView* grid, int slot, const StandingsFilter& filter,
                                      const LineFilters& filters)
{
    const LineMeasure m = measure();
    // The old rows are cleared before the read, so the grid stays empty until the new standings
    // arrive.
    GridView::show(grid, ResultSet());
    ResultSet rows;
    host_.runOnLeague([&](LeagueSession& league) {
        rows = model(league).standings(m, segment(), filter, filters);
    });
    // Moves the gauge on by one part after each table.
    if (busy_) ++busyPart_;
    GridView::show(grid, std::move(rows));
    // The team, four counts (games, wins, losses, pushes), then the percentage, the margin and the
    // two averages.
    GridView::setColumnWidth(grid, 0, 104);
    for (int c = 1; c <= 4; ++c) GridView::setColumnWidth(grid, c, 30);
    for (int c = 5; c <= 8; ++c) GridView::setColumnWidth(grid, c, 40);
    const Presentation p = presentation(m);
    // Widths are set before Magic, which gets the grid's slot, its column spec and its sort title.
    host_.grids().Magic(grid, slot, listOptions(p.columnSpec, false, p.sortTitle));
}

void LineStandingsPage::DBGridEh15CellClick()
{
    const QString team = currentTeam(left_);
    // An empty name means no current row, so nothing is loaded.
    if (team.isEmpty()) return;
    leftStandTeam_ = team;
    // A left pick reloads its games and rebuilds the head-to-head against the right team that is
    // current.
    showGameList(leftGames_, kLeftGamesSlot, leftStandTeam_);
    showHeadToHead();
}

void LineStandingsPage::DBGridEh16CellClick()
{
    const QString team = currentTeam(right_);
    if (team.isEmpty()) return;
    rightStandTeam_ = team;
    showGameList(rightGames_, kRightGamesSlot, rightStandTeam_);
    // The head-to-head rows stay as they are; repainting applies the cell rule, which now reads
    // the new rightStandTeam_.
    headToHead_->viewport()->update();
}

void LineStandingsPage::showGameList(QTableView* grid, int slot, const QString& team)
{
    GridView::show(grid, ResultSet());
    const Segment s = segment();
    // Both lists follow the right table's filters, which the left ones drive.
    ResultSet games;
    host_.runOnLeague([&](LeagueSession& league) {
        games = model(league).gameList(
            team, s, betting_->filters(HomeAway(rightWhere_->currentIndex()), Situation(rightRest_->currentIndex())));
    });
    if (busy_) ++busyPart_;
    auto rows = GridView::show(grid, std::move(games));
    // By the row layout in LineMarks, SEASON and GKEY get width 0, then come GDATE and the two
    // teams, and 27 pixels each for HF, AF, LS, GS, LT and GT.
    const int widths[] = {0, 0, 60, 76, 76, 27, 27, 27, 27, 27, 27};
    for (int c = 0; c < 11; ++c) GridView::setColumnWidth(grid, c, widths[c]);
    host_.grids().Magic(grid, slot, listOptions(kGamesColumnSpec, true));
    // The first game is selected so the list opens on a current row.
    if (rows->rowCount() > 0) selectRow(grid, 0);
}

void LineStandingsPage::showHeadToHead()
{
    GridView::show(headToHead_, ResultSet());
    ResultSet games;
    host_.runOnLeague([&](LeagueSession& league) {
        // Built without a progress callback, so this read does not move the gauge.
        games = LineStatsModel(league.database().read(), host_.context()).headToHead(leftStandTeam_, rightStandTeam_);
    });
    // A result with no fields leaves the grid empty and skips the widths and Magic.
    if (games.fieldCount() == 0) return;
    auto rows = GridView::show(headToHead_, std::move(games));
    // Seven columns: the first two at width 0, the date, both teams and both scores.
    const int widths[] = {0, 0, 72, 111, 111, 41, 41};
    for (int c = 0; c < 7; ++c) GridView::setColumnWidth(headToHead_, c, widths[c]);
    host_.grids().Magic(headToHead_, kHeadToHeadSlot, listOptions(kHeadToHeadColumnSpec, true));
    if (rows->rowCount() > 0) selectRow(headToHead_, 0);
}

QString LineStandingsPage::currentTeam(const QTableView* grid)
{
    const ResultSetModel* model = GridView::model(grid);
    const int row = grid->currentIndex().row();
    // No model, no result set or no current row all give an empty name, which the click handlers
    // take as nothing to do.
    if (!model || !model->resultSet() || row < 0) return {};
    return model->resultSet()->value(row, 0).toString();
}

void LineStandingsPage::selectRow(QTableView* grid, int row)
{
    const QModelIndex index = grid->model()->index(row, 0);
    // The current index set here is what currentTeam() reads afterwards.
    grid->setCurrentIndex(index);
    grid->scrollTo(index);
}

} // namespace zorvex
