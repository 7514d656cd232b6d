/*
 * Builds the ranking sub-tab and runs its rating. The constructor lays out the shared rating
 * panel, the players' grid, the games' grid, the condition boxes, the team choice and the Z
 * controls. A "Просмотр" press goes through host_.runCommand to rank(). rank() gathers the panel's
 * state and this page's choices into a FantasyPassOptions, runs FantasyRatingEngine on the
 * league's read database and shows the result in grid_. A click on grid_ fills games_ through
 * FantasyResultGrids::showGames. Each time a league connects, the free-agent tags and pool size
 * are reloaded from it, and the pool size is written back when its editor finishes.
 */
#include "fantasy/FantasyRankingPage.h"

#include "app/Anchors.h"
#include "app/Controls.h"
#include "app/Notifier.h"
#include "app/ViewHost.h"
#include "data/ResultSet.h"
#include "app/DetailOpeners.h"
#include "models/FantasyRatingEngine.h"
#include "fantasy/FantasyRatingPanel.h"
#include "fantasy/FantasyResultGrids.h"
#include "grid/GridView.h"
#include "grid/ResultSetModel.h"
#include "data/Connection.h"
#include "data/LeagueDatabase.h"
#include "league/FantasyPoolQueries.h"
#include "models/FantasyZScores.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>

namespace zorvex {

namespace {

using Controls::label;

// Object name and caption of one condition check box; its spin box takes the same name with "_i"
// appended.
struct ConditionControl {
    const char* name;
    const char* caption;
};
// In the order of fantasyConditionRows().
const std::array<ConditionControl, 10> kConditionControls{{
    {"EFGP2", "<= Field Goal % "}, {"ETPM2", "<= Threes Made"}, {"EFTP2", "<= Free Throw % "},
    {"EREB2", "<= Rebounds"},      {"EAST2", "<= Assists"},     {"ETOs2", ">= Turnovers"},
    {"ESTL2", "<= Steals"},        {"EBLK2", "<= Blocks"},      {"EPTS2", "<= Points"},
    {"EPFM2", "<= Perfomance"},
}};

} // namespace

FantasyRankingPage::FantasyRankingPage(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("TabSheet30"));
    // The panel gets the ranking sub-tab's control names; rank() reads its state afresh on every
    // run.
    panel_ = new FantasyRatingPanel(FantasyRatingPanel::rankingNames(), this);
    panel_->setGeometry(2, 2, 186, 560);

    const int left = 192;
    label(this, {}, tr("Статистика игроков лиги:"), QRect(left, 2, 300, 18), true);
    QLabel* hint = label(this, {}, tr("*Click to get Games List! | **Double click to get Profile!"),
                         QRect(left + 424, 2, 400, 18));
    hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Anchors::set(hint, Anchors::kRight);
    // kGridWidth is also handed to the engine in rank(), so the grid's width and the result's
    // layout share one value.
    grid_ = GridView::create(this, QStringLiteral("DBGridEh8"), FantasyResultGrids::style(), QRect(left, 22, kGridWidth, 329),
                             QStringLiteral("ADOQuery52"));
    // Double clicks open profiles through DetailOpeners; single clicks are connected separately to
    // list games.
    DetailOpeners::openProfiles(host_, grid_);
    connect(grid_, &QTableView::clicked, this, &FantasyRankingPage::DBGridEh8CellClick);

    games_ = GridView::create(this, QStringLiteral("DBGridEh9"), FantasyResultGrids::style(), QRect(left, 356, kGridWidth, 185),
                              QStringLiteral("ADOQuery54"));
    DetailOpeners::openBoxScores(host_, games_);

    // The tops are derived from the grids and the panel above. The games' grid ends at 356 + 185 =
    // 541, so the conditions start at 546. Their caption and two rows end at 546 + 20 + 2 × 24 =
    // 614, so the team choice starts at 620. The panel ends at 2 + 560 = 562, so the score choice
    // starts at 566, in the left column.
    buildConditions(546);
    buildTeamChoice(620);
    buildScoreChoice(566);
    // The players' grid takes the room of a larger window; the games' grid and the conditions
    // under it move down, the filter column keeps its place.
    Anchors::set(grid_, Anchors::kFill);
    Anchors::set(games_, Anchors::kWideBottom);
}

void FantasyRankingPage::buildConditions(int top)
{
    Anchors::set(label(this, {}, tr("Conditions :"), QRect(192, top, 90, 18), true), Anchors::kBottom);
    top += 20;
    const auto rows = fantasyConditionRows();
    for (int i = 0; i < int(kConditionControls.size()); ++i) {
        // Five conditions per row, 164 pixels apart. Condition 7 falls in column 2 of row 1: x =
        // 192 + 328 = 520, y = top + 24.
        const int x = 192 + (i % 5) * 164;
        const int y = top + (i / 5) * 24;
        auto* check = new QCheckBox(QString::fromUtf8(kConditionControls[i].caption), this);
        check->setObjectName(QString::fromLatin1(kConditionControls[i].name));
        check->setGeometry(x, y, 110, 20);
        auto* spin = new QDoubleSpinBox(this);
        spin->setObjectName(check->objectName() + QStringLiteral("_i"));
        spin->setDecimals(1);
        spin->setSingleStep(1.0);
        spin->setRange(-1000, 1000);
        spin->setValue(0);
        spin->setGeometry(x + 110, y, 50, 20);
        Anchors::set({check, spin}, Anchors::kBottom);
        // The rating condition stays off: the rating is not known while the rows are chosen.
        if (rows[i].expression == QLatin1String("(PFM)")) {
            check->setEnabled(false);
            spin->setEnabled(false);
        }
        // The position in conditions_ matches the position in fantasyConditionRows(), and rank()
        // pairs boxes with rows by that index.
        conditions_.emplace_back(check, spin);
    }
}

void FantasyRankingPage::buildTeamChoice(int top)
{
    allPlayers_ = new QRadioButton(tr("Все игроки НБА"), this);
    allPlayers_->setObjectName(QStringLiteral("RadioButton13"));
    allPlayers_->setGeometry(192, top, 130, 20);
    allPlayers_->setChecked(true);
    teamPlayers_ = new QRadioButton(tr("Игроки команды"), this);
    teamPlayers_->setObjectName(QStringLiteral("RadioButton14"));
    teamPlayers_->setGeometry(326, top, 120, 20);
    team_ = new QComboBox(this);
    team_->setObjectName(QStringLiteral("ComboBoxEx20"));
    team_->setGeometry(450, top - 1, 170, 22);
    host_.lists().addTeamList(team_);
    // A group of their own: the panel's buttons live in the same page.
    auto* choice = new QButtonGroup(this);
    choice->addButton(allPlayers_);
    choice->addButton(teamPlayers_);
    // Picking a team from the list switches to team players, so the next run uses that team.
    connect(team_, &QComboBox::activated, this, [this] { teamPlayers_->setChecked(true); });
    Anchors::set({allPlayers_, teamPlayers_, team_}, Anchors::kBottom);

    auto* run = Controls::button(this, QStringLiteral("Button1288"), tr("Просмотр"),
                                 QRect(192 + kGridWidth - 120, top - 2, 120, 26));
    connect(run, &QPushButton::clicked, this, &FantasyRankingPage::Button1288Click);
    Anchors::set(run, Anchors::kRightBottom);
}

void FantasyRankingPage::buildScoreChoice(int top)
{
    // Under the rating panel: what Z is measured against and which players are ranked.
    zCategories_ = new QCheckBox(tr("z по категориям"), this);
    zCategories_->setObjectName(QStringLiteral("ZCatsCB"));
    zCategories_->setToolTip(tr("Столбец z для каждой категории рейтинга после Z"));
    zCategories_->setGeometry(4, top, 180, 20);

    QLabel* poolCaption = label(this, {}, tr("Пул Z (игроков):"), QRect(4, top + 24, 110, 20));
    zPool_ = new QSpinBox(this);
    zPool_->setObjectName(QStringLiteral("ZPool"));
    zPool_->setRange(2, 1000);
    zPool_->setValue(FantasyZScores::kDefaultPool);
    zPool_->setToolTip(tr("Команд в лиге x игроков в составе: с ними сравнивается Z"));
    zPool_->setGeometry(116, top + 24, 68, 20);
    // The size is stored only when editing finishes, not on every step of the spin box.
    connect(zPool_, &QSpinBox::editingFinished, this, &FantasyRankingPage::savePoolSize);

    freeAgents_ = new QCheckBox(tr("Свободные агенты лиги:"), this);
    freeAgents_->setObjectName(QStringLiteral("FreeAgentsCB"));
    freeAgents_->setToolTip(tr("Только игроки, которых нет ни в одной команде лиги"));
    freeAgents_->setGeometry(4, top + 48, 180, 20);
    freeAgentsTag_ = new QComboBox(this);
    freeAgentsTag_->setObjectName(QStringLiteral("FreeAgentsTag"));
    freeAgentsTag_->setGeometry(4, top + 70, 180, 22);
    // Picking a tag ticks the free-agents box. If the box was off, its toggled handler then
    // refills the list, and refillTags keeps the picked tag by its text.
    connect(freeAgentsTag_, &QComboBox::activated, this, [this] { freeAgents_->setChecked(true); });
    connect(freeAgents_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) refillTags();
    });
    // Each league connection reloads tags and pool size, so both show the values of the league now
    // connected.
    host_.onLeagueConnected(this, [this](const QString&) {
        refillTags();
        readPoolSize();
    });
    Anchors::set({zCategories_, poolCaption, zPool_, freeAgents_, freeAgentsTag_}, Anchors::kBottom);
}

void FantasyRankingPage::refillTags()
{
    QStringList teams;
    host_.runOnLeague([&](LeagueSession& league) { teams = league.fantasyTeams(); });
    // The choice is remembered by text because clear() loses the index. If that tag is gone, the
    // box stays on whatever the new list made current.
    const QString chosen = freeAgentsTag_->currentText();
    freeAgentsTag_->clear();
    freeAgentsTag_->addItems(FantasyPoolQueries::leagueTags(teams));
    const int keep = freeAgentsTag_->findText(chosen);
    if (keep >= 0) freeAgentsTag_->setCurrentIndex(keep);
}

void FantasyRankingPage::readPoolSize()
{
    QString stored;
    host_.runOnLeague([&](LeagueSession& league) { stored = league.setting(FantasyPoolQueries::kPoolSettingRow, "A1"); });
    zPool_->setValue(FantasyPoolQueries::poolSizeOf(stored));
}

void FantasyRankingPage::savePoolSize()
{
    const int players = zPool_->value();
    host_.runOnLeague([players](LeagueSession& league) {
        // The statement lists from savePoolSize are executed in order on the league's write
        // connection.
        for (const QStringList& text : FantasyPoolQueries::savePoolSize(players)) league.database().write().execute(text);
    });
}

void FantasyRankingPage::Button1288Click()
{
    host_.runCommand([this] { rank(); });
}

void FantasyRankingPage::rank()
{
    const SeasonContext& context = host_.context();
    // Without a season player table nothing is run, and both grids keep what they showed.
    if (context.SeasonPlayerTable.isEmpty()) return;

    FantasyPassOptions pass;
    // With "all players" chosen, pass.team keeps its default value.
    if (teamPlayers_->isChecked()) pass.team = team_->currentText();
    const auto rows = fantasyConditionRows();
    std::vector<FantasyCondition> conditions;
    for (int i = 0; i < int(conditions_.size()); ++i) {
        const auto [check, spin] = conditions_[i];
        // A condition counts only when its box is enabled and ticked. Ticking "<= Rebounds" with
        // 8.0, for example, adds row 3 of fantasyConditionRows() with threshold 8.0.
        if (!check->isEnabled() || !check->isChecked()) continue;
        FantasyCondition condition = rows[i];
        condition.threshold = spin->value();
        conditions.push_back(condition);
    }
    pass.conditions = conditions;
    pass.zCategories = zCategories_->isChecked();
    pass.zPool = zPool_->value();
    // The free-agent filter needs both the ticked box and a non-empty tag; a tick with an empty
    // list is ignored.
    if (freeAgents_->isChecked() && !freeAgentsTag_->currentText().isEmpty())
        pass.freeAgentsOf = freeAgentsTag_->currentText();

    // If no result is set, grid_ keeps its previous contents.
    std::optional<FantasyPassResult> result;
    host_.runOnLeague([&](LeagueSession& league) {
        FantasyRatingEngine engine(league.database().read(), context);
        result = engine.runPass(panel_->state(), pass, kGridWidth,
                                [this](const QString& text) { host_.notifier().message(text); });
    });
    if (result) FantasyResultGrids::showRating(host_, grid_, kSlot, *result);
}

void FantasyRankingPage::DBGridEh8CellClick()
{
    host_.runCommand([this] { listGames(); });
}

void FantasyRankingPage::listGames()
{
    // Fills games_ from grid_, with column widths of 70, 97, 80 and 80 pixels.
    FantasyResultGrids::showGames(host_, grid_, games_, kGamesSlot, {70, 97, 80, 80});
}

} // namespace zorvex
