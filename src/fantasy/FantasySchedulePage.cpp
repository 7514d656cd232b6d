#include "fantasy/FantasySchedulePage.h"

#include "app/Controls.h"
#include "app/Shell.h"
#include "data/ResultSet.h"
#include "league/WeeklyScheduleCounter.h"
#include "grid/GridView.h"
#include "grid/ResultSetModel.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

namespace zorvex {

const QStringList FantasySchedulePage::kLegend{
    QStringLiteral("ATL - Atlanta,BOS - Boston,CHA - Charlotte,CHI - Chicago,CLE - Cleveland,DAL - Dallas,DEN - "
                   "Denver,DET - Detroit,GSW - Golden State,HOU - Houston,IND - Indiana, "),
    QStringLiteral("LAC - LA Clippers,LAL -  LA Lakers,MEM - Memphis,MIA - Miami,MIL - Milwaukee,MIN - Minnesota,NJN "
                   "- New Jersey,NOH - New Orleans,NYK - New York,"),
    QStringLiteral("ORL - Orlando,PHI - Philadelphia,PHO - Phoenix,POR - Portland,SAC - Sacramento,SA - San "
                   "Antonio,SEA - Seattle,TOR - Toronto,UTA - Utah,WAS - Washington."),
};

FantasySchedulePage::FantasySchedulePage(Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell)
{
    setObjectName(QStringLiteral("sTabSheet3"));
    using Controls::label;

    auto* legend = label(this, QStringLiteral("sLabel52"), kLegend.join(QLatin1Char('\n')), QRect(6, 4, 1004, 48));
    legend->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    legend->setWordWrap(false);

    label(this, {}, QStringLiteral("Календарь матчей команд :"), QRect(6, 58, 300, 18), true);
    label(this, {}, QStringLiteral("*Double click to set selected week!"), QRect(610, 58, 400, 18))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    GridStyle style;
    style.rowHeight = 17;
    style.titleRowHeight = 17;
    style.fontPixelSize = 11;
    grid_ = GridView::create(this, QStringLiteral("DBGridEh23"), style, QRect(4, 78, 1008, 480),
                             QStringLiteral("ADOQuery81"));
    connect(grid_, &QTableView::doubleClicked, this, &FantasySchedulePage::DBGridEh23DblClick);

    gauge_ = new QProgressBar(this);
    gauge_->setObjectName(QStringLiteral("sGauge1"));
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    gauge_->setGeometry(4, 566, 880, 24);
    auto* count = Controls::button(this, QStringLiteral("sButton4"), QStringLiteral("Подсчитать"),
                                   QRect(892, 564, 120, 28));
    connect(count, &QPushButton::clicked, this, &FantasySchedulePage::sButton4Click);
}

void FantasySchedulePage::sButton4Click()
{
    shell_.runCommand([this] { countWeeks(); });
}

void FantasySchedulePage::countWeeks()
{
    const SeasonContext& context = shell_.context();
    if (context.SeasonTeamTable.isEmpty()) return;
    WeeklyScheduleCounter counter(shell_.session().database().read());
    const auto teams = counter.teamSlots();
    gauge_->setValue(0);
    ResultSet weeks = counter.count(context, teams, [this](int value) { gauge_->setValue(value); });
    GridView::show(grid_, std::move(weeks));

    GridView::setColumnWidth(grid_, 0, 20);
    GridView::setColumnWidth(grid_, 1, 34);
    QString spec = QStringLiteral("W:17!Day<<<!");
    for (int t = 0; t < int(teams.size()); ++t) {
        GridView::setColumnWidth(grid_, 2 + t, 30);
        spec += teams[t].code + QLatin1Char('!');
    }
    // The second strip clicks "W" again, which leaves the weeks in ascending order.
    const MagicOptions options{.titleHeight = 22, .columnSpec = spec, .sortTitle = QStringLiteral("W")};
    shell_.grids().Magic(grid_, kSlot, options);
    shell_.grids().Magic(grid_, kSlot, options);
}

void FantasySchedulePage::DBGridEh23DblClick()
{
    const int row = grid_->currentIndex().row();
    const auto rows = GridView::model(grid_)->resultSet();
    if (!rows || row < 0 || row >= rows->rowCount()) return;
    const QDate monday = QDate::fromString(rows->value(row, QStringLiteral("Day")).toString(), QStringLiteral("dd.MM.yyyy"));
    if (monday.isValid()) emit weekChosen(monday);
}

} // namespace zorvex
