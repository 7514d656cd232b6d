/*
 * Rates a fantasy roster and builds the shared left column, run button and projection row of the
 * team statistics and comparison sub-tabs. rate reads the panel's state and runs one engine pass
 * inside runOnLeague, using the pool size from the league setting. It then builds the summary from
 * the pass rows and shows the rated grid, then the summary grid. The other functions only create
 * and place widgets under the given parents.
 */
#include "fantasy/FantasyTeamRating.h"

#include "league/FantasyPoolQueries.h"

#include "app/Anchors.h"
#include "app/Controls.h"
#include "app/Notifier.h"
#include "app/ViewHost.h"
#include "models/FantasyRatingEngine.h"
#include "fantasy/FantasyRatingPanel.h"
#include "fantasy/FantasyResultGrids.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace zorvex::FantasyTeamRating {

std::optional<FantasySummary> rate(ViewHost& host, const FantasyRatingPanel& panel, const QStringList& roster,
                                   bool projecting, const Grids& grids, const QString& caption)
{
    const SeasonContext& context = host.context();
    // With no season player table or an empty roster, nothing runs and both grids keep their rows.
    if (context.SeasonPlayerTable.isEmpty() || roster.isEmpty()) return std::nullopt;
    FantasyPassOptions pass;
    pass.playerItems = roster;
    pass.projecting = projecting;
    const FantasyPanelState state = panel.state();
    std::optional<FantasyPassResult> result;
    host.runOnLeague([&](LeagueSession& league) {
        // The pool size is read from setting row A1 of the league again on every run.
        pass.zPool = FantasyPoolQueries::poolSizeOf(league.setting(FantasyPoolQueries::kPoolSettingRow, "A1"));
        FantasyRatingEngine engine(league.database().read(), context);
        // The engine's messages go to the notifier, and the layout is computed for the 824-pixel
        // grid width.
        result = engine.runPass(state, pass, kGridWidth, [&host](const QString& text) { host.notifier().message(text); });
    });
    // With no pass result the grids keep their old rows.
    if (!result) return std::nullopt;
    // A projection is always summed per game, whatever base the panel shows.
    const FantasyBase base = projecting ? FantasyBase::PerGame : state.base;
    // Built before showRating, which moves result->rows into the grid.
    FantasySummary summary(result->plan, base, result->rows, caption, pass.withZ);
    // Needs at least two layout widths; entry 1 and the category width set the summary's columns
    // under the rated ones.
    const int playerWidth = result->layout.widths[1];
    const int categoryWidth = result->layout.categoryWidth;
    FantasyResultGrids::showRating(host, grids.rated, grids.ratedSlot, *result);
    FantasyResultGrids::showSummary(host, grids.summary, grids.summarySlot, summary, playerWidth, categoryWidth);
    return summary;
}

QTabWidget* sidePages(QWidget* parent, QWidget* store, FantasyRatingPanel* panel, const QString& name)
{
    auto* pages = new QTabWidget(parent);
    pages->setObjectName(name);
    pages->addTab(store, QCoreApplication::translate("FantasyTeamRating", " Команды "));
    auto* filters = new QWidget;
    // The panel is reparented into the filters page, 186 pixels wide like the store page.
    panel->setParent(filters);
    panel->setGeometry(0, 2, 186, 560);
    pages->addTab(filters, QCoreApplication::translate("FantasyTeamRating", " Фильтры "));
    return pages;
}

QPushButton* runButton(QWidget* parent, const QString& name)
{
    // x = 192 + 824 - 120 = 896, so the button's right edge at 1016 meets the grids' right end.
    QPushButton* run = Controls::button(parent, name, QCoreApplication::translate("FantasyTeamRating", "Просмотр"), QRect(kGridLeft + kGridWidth - 120, 0, 120, 21));
    Anchors::set(run, Anchors::kRight);
    return run;
}

QCheckBox* projectingPanel(QWidget* parent, const QString& checkName, const QString& dateName, const QPoint& at)
{
    auto* check = new QCheckBox(QCoreApplication::translate("FantasyTeamRating", "Projecting :"), parent);
    check->setObjectName(checkName);
    check->setGeometry(at.x(), at.y(), 100, 20);
    check->setEnabled(false);
    QLabel* basis = Controls::label(parent, {}, QCoreApplication::translate("FantasyTeamRating", "Base   on   stats  of selected  period for week   incld.  Day :"),
                                    QRect(at.x() + 104, at.y(), 330, 20));
    basis->setEnabled(false);
    auto* day = new QDateEdit(parent);
    day->setObjectName(dateName);
    day->setGeometry(at.x() + 438, at.y(), 90, 20);
    day->setEnabled(false);
    day->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The projection row lies under the grids and moves down with them.
    Anchors::set({check, basis, day}, Anchors::kBottom);
    // With 1 January 2000 as both minimum and current date, the special value text shows the edit
    // blank.
    day->setMinimumDate(QDate(2000, 1, 1));
    day->setSpecialValueText(QStringLiteral(" "));
    day->setDate(QDate(2000, 1, 1));
    // A day chosen ticks the projecting box (both stay disabled: nothing enables them).
    QObject::connect(day, &QDateEdit::dateChanged, check, [check] { check->setChecked(true); });
    return check;
}

} // namespace zorvex::FantasyTeamRating
