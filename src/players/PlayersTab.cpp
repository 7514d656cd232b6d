/*
 * Builds the league player table tab with fixed geometry: a hint, the grid with its logo delegate
 * and profile opening, a search row, a season label with a refresh button, and the legend. refresh
 * runs both from the Refresh button through the host's command runner and from the host's reload
 * chain at the Players stage. It reloads the grid from PlayerTableModel and sets the column
 * widths. SearchClick reads the names from the loaded result set and walks the matches through
 * PlayerSearch, asking through the notifier whether to go on.
 */
#include "players/PlayersTab.h"

#include "app/Anchors.h"
#include "app/Controls.h"

#include "app/Notifier.h"
#include "app/ViewHost.h"
#include "data/ResultSet.h"
#include "grid/GridColors.h"
#include "grid/GridView.h"
#include "grid/LogoDelegate.h"
#include "grid/ResultSetModel.h"
#include "app/DetailOpeners.h"
#include "models/PlayerTableModel.h"
#include "players/PlayerSearch.h"
#include "players/PlayerTableLegend.h"
#include "language/SeasonNames.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace zorvex {

namespace {

using Controls::label;


} // namespace

PlayersTab::PlayersTab(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("TabSheet1"));

    label(this, QStringLiteral("sLabel84"), tr("Статистика игроков лиги:"), QRect(6, 4, 300, 18));
    QLabel* hint = label(this, QStringLiteral("sLabel24"), tr("*Double click to get Profile!"),
                         QRect(820, 4, 190, 18), true);
    hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    grid_ = GridView::create(this, QStringLiteral("DBGrid1"), GridStyle::playerList(24, 16), QRect(4, 24, 1010, 477),
                             QStringLiteral("DataSource1"));
    model_ = GridView::model(grid_);
    // The league name is read through the lambda each time the delegate calls it, not fixed at
    // construction.
    grid_->setItemDelegate(new LogoDelegate(&host_.logos(), [this] { return host_.context().LeagueName; }, grid_));
    DetailOpeners::openProfiles(host_, grid_);

    const int controlsTop = 507;
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("Sestr"));
    search_->setGeometry(4, controlsTop, 136, 22);
    searchButton_ = new QPushButton(tr("Search"), this);
    searchButton_->setObjectName(QStringLiteral("Search"));
    searchButton_->setGeometry(144, controlsTop - 1, 75, 24);
    connect(searchButton_, &QPushButton::clicked, this, &PlayersTab::SearchClick);
    // Enter in the search field runs the same search as the button.
    connect(search_, &QLineEdit::returnPressed, this, &PlayersTab::SearchClick);

    // Starts without a season name; refresh fills it in.
    displayed_ = new QLabel(tr("Displayed : %1").arg(QString()), this);
    displayed_->setObjectName(QStringLiteral("sPanel61"));
    displayed_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    displayed_->setAlignment(Qt::AlignCenter);
    displayed_->setGeometry(660, controlsTop - 1, 250, 24);
    refreshButton_ = new QPushButton(tr("Refresh"), this);
    refreshButton_->setObjectName(QStringLiteral("sBitBtn1"));
    refreshButton_->setGeometry(914, controlsTop - 1, 100, 24);
    connect(refreshButton_, &QPushButton::clicked, this, &PlayersTab::sBitBtn1Click);

    QLabel* legendTitle = label(this, QStringLiteral("sLabel64"), PlayerTableLegend::title(), QRect(6, 540, 400, 18), true);
    QLabel* legend = label(this, QStringLiteral("sLabel63"), PlayerTableLegend::lines().join(QLatin1Char('\n')),
                           QRect(6, 560, 1010, 130));
    // A larger window gives its room to the grid; the row under it and the legend move down.
    Anchors::set(hint, Anchors::kRight);
    Anchors::set(grid_, Anchors::kFill);
    Anchors::set({search_, searchButton_, legendTitle, legend}, Anchors::kBottom);
    Anchors::set({displayed_, refreshButton_}, Anchors::kRightBottom);
    // The style hint lets a monospace font stand in if Courier New is missing, keeping the
    // legend's columns aligned.
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    courier.setPixelSize(12);
    legend->setFont(courier);
    legend->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Registering here makes a season reload refresh the table at the Players stage.
    host_.reloadChain().add(ReloadStage::Players, QStringLiteral("players"), [this] { refresh(); });
}

void PlayersTab::sBitBtn1Click()
{
    // The button goes through the host's runCommand, while the reload chain calls refresh
    // directly.
    host_.runCommand([this] { refresh(); });
}

void PlayersTab::refresh()
{
    const SeasonContext& context = host_.context();
    displayed_->setText(tr("Displayed : %1").arg(SeasonNames::shown(context.SeasonName)));
    // Until the query succeeds the grid stays empty.
    model_->setResultSet(std::make_shared<ResultSet>());
    // A season without a player table leaves the grid empty, though the season label is already
    // updated.
    if (context.SeasonPlayerTable.isEmpty()) return;

    auto rows = std::make_shared<ResultSet>();
    // The query runs inside runOnLeague on the league's read connection and fills rows, which is
    // captured by reference.
    host_.runOnLeague([&](LeagueSession& league) { *rows = PlayerTableModel(league.database().read(), context).table(); });
    model_->setResultSet(rows);

    // Widths follow kColumnSpec: player and team wide, statistics 42, H and W (14, 15) widened to
    // 55, Born 86, and the two key columns 17 and 18 hidden at zero width.
    GridView::setColumnWidth(grid_, 0, 137);
    GridView::setColumnWidth(grid_, 1, 127);
    for (int c = 2; c <= 15; ++c) GridView::setColumnWidth(grid_, c, 42);
    for (const int c : {14, 15}) GridView::setColumnWidth(grid_, c, 55);
    GridView::setColumnWidth(grid_, 16, 86);
    for (const int c : {17, 18}) GridView::setColumnWidth(grid_, c, 0);

    host_.grids().Magic(grid_, kSlot, {.scrollBarGap = true, .columnSpec = kColumnSpec, .sortTitle = QStringLiteral("PTS")});
}

void PlayersTab::SearchClick()
{
    const auto& rows = model_->resultSet();
    if (!rows) return;
    // Names come from c1, the name-with-position column; a result set without it cannot be
    // searched.
    const int nameField = rows->fieldIndex(QStringLiteral("c1"));
    if (nameField < 0) return;
    QStringList names;
    for (int r = 0; r < rows->rowCount(); ++r) names << rows->value(r, nameField).toString();

    // Checking first lets a text with no match be reported instead of walked; an empty text skips
    // this, and run then returns nothing and leaves the selection as it was.
    if (!search_->text().isEmpty() && !PlayerSearch::found(names, search_->text())) {
        host_.notifier().message(tr("Игрок не найден: %1").arg(search_->text()));
        return;
    }
    // Making the row current and scrolling to it puts the match in view before the question is
    // asked.
    auto select = [this](int row) {
        grid_->setCurrentIndex(model_->index(row, 0));
        grid_->scrollTo(model_->index(row, 0));
    };
    const auto end = PlayerSearch::run(names, search_->text(), [&](int row) {
        select(row);
        return host_.notifier().question(tr("SEARCH"), tr("Искать дальше?"));
    });
    // The end row is selected once more; -1, which run gives when there are no rows, selects
    // nothing.
    if (end && *end >= 0) select(*end);
}

} // namespace zorvex
