/*
 * Builds a player's profile into the given panel: a framed biography block with photo and team
 * logo, a grid of season lines, a game log of the season, and one row of the last games' figures
 * just above the log. Each database read goes through fromLeague, which opens a ProfileModel on
 * the open league for that single read. build calls the parts in a fixed order because the
 * last-games row needs the game keys the log returns. It then sizes the panel and only at the end
 * starts the photo load, and it returns the window title made from the team and name.
 */
#include "details/ProfileWindow.h"

#include "app/Controls.h"
#include "app/ViewHost.h"
#include "data/ResultSet.h"
#include "grid/GridView.h"
#include "grid/ResultSetModel.h"
#include "details/DetailGrid.h"
#include "app/DetailOpeners.h"
#include "details/DetailWindows.h"
#include "details/FloatingPanel.h"
#include "details/LogoPanel.h"
#include "details/PhotoFrame.h"
#include "models/LeagueSettingsModel.h"
#include "models/ProfileModel.h"
#include "details/ProfileRules.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace zorvex {

namespace {
const QString kSeasonSpec =
    QStringLiteral("Season!Team:40!G!Min!FGM-A!FG%!3PM-A!3P%!FTM-A!FT%!Reb:27!Ast:25!TOs:27!Stl:25!Blk:25!PF:25!Pts:25!");
const QString kGameLogSpec =
    QStringLiteral("Date!WTeam!Min!FGM-A!FG%!3PM-A!3P%!FTM-A!FT%!Reb:27!Ast:25!TOs:27!Stl:25!Blk:25!PF:25!Pts:25!xxx!W/L!@:14!");

// The game log is wider than the season lines by its result and place columns, less what its
// made-attempted columns (and those of the last games under them) give up.
constexpr int kMadeWidth = 57;
constexpr int kResultWidth = 64;
constexpr int kPlaceWidth = 16;
// 806 pixels: the season grid's 742, less 3 × (63 − 57) = 18 for the narrower made-attempted
// columns, plus 64 for the result column, 16 for the place column and 2 more; the static_assert
// ties kWidth to this plus 20.
constexpr int kLogWidth = 742 - 3 * (63 - kMadeWidth) + kResultWidth + kPlaceWidth + 2;
static_assert(kLogWidth + 20 == ProfileWindow::kWidth);

// Ten seconds by default; being file-wide, a value set through setPhotoTimeout holds for every
// window built afterwards.
int photoTimeoutMs = 10000;

// Point sizes of the window's fonts as pixels on the screen they were laid out for.
int pixels(int pointSize) { return (pointSize * 4 + 1) / 3; }

constexpr int kNumberLeft = 543;  // the shirt number's box

// Makes a label sized to its text at the given point. An empty family or a zero pixel size keeps
// the label's default font for that part.
QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top, const QString& family = {},
              int pixelSize = 0, bool bold = false)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont font = l->font();
    if (!family.isEmpty()) font.setFamily(family);
    if (pixelSize > 0) font.setPixelSize(pixelSize);
    font.setBold(bold);
    l->setFont(font);
    l->move(left, top);
    l->adjustSize();
    // Mouse events pass through the label to the panel beneath it.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// A black rule drawn as a filled child widget; a height or width of one pixel makes the frame
// lines of the biography block.
void line(QWidget* parent, int left, int top, int width, int height)
{
    auto* rule = new QWidget(parent);
    rule->setObjectName(QStringLiteral("ProfileFrameLine"));
    rule->setAutoFillBackground(true);
    QPalette p = rule->palette();
    p.setColor(QPalette::Window, Qt::black);
    rule->setPalette(p);
    rule->setGeometry(left, top, width, height);
    rule->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// One read of the profile's model on the open league.
template <typename Read>
auto fromLeague(ViewHost& host, Read read)
{
    // Default-constructed first, so if runOnLeague does not call back, the caller gets an empty
    // value of the read's type; the model lives only for the one callback.
    decltype(read(std::declval<ProfileModel&>())) result{};
    host.runOnLeague([&](LeagueSession& league) {
        ProfileModel model(league.database().read(), host.context());
        result = read(model);
    });
    return result;
}

void setWidths(QTableView* grid, const std::vector<std::pair<int, int>>& widths)
{
    // Pairs are applied in order, so a later pair for the same column overrides an earlier one;
    // the callers rely on this to widen a few columns after giving all of them the common width.
    for (const auto& [column, width] : widths) GridView::setColumnWidth(grid, column, width);
}

} // namespace

void ProfileWindow::setPhotoTimeout(int milliseconds) { photoTimeoutMs = milliseconds; }

QString ProfileWindow::build(QWidget* panel, int slot, qint64 playerId)
{
    // Read first: the logo's team key and the returned title both come from it.
    const Biography bio = fromLeague(host_, [playerId](ProfileModel& model) { return model.biography(playerId); });
    buildBiography(panel, bio);

    auto* photo = new PhotoFrame(panel);
    photo->setObjectName(QStringLiteral("ProfilePhoto"));
    photo->setGeometry(260, 11, 60, 66);

    ViewHost& host = host_;  // the builder is gone when the panel paints
    auto* logo = new LogoPanel(host.logos(), [&host] { return host.context().LeagueName; }, panel);
    logo->setObjectName(QStringLiteral("ProfileLogo"));
    logo->setGeometry(597, 8, 84, 68);
    // A second read of the league, keyed by the biography's team.
    logo->setTeamKey(fromLeague(host_, [&bio](ProfileModel& model) { return model.teamKey(bio.team); }));

    buildSeasonLines(panel, slot, playerId);
    // The log's game keys feed the last-games row, so the log has to be built before it.
    const std::vector<qint64> logKeys = buildGameLog(panel, slot, playerId);
    buildLastGames(panel, playerId, logKeys);

    panel->setGeometry(kLeft, kTop, kWidth, kHeight);
    // Only a floating panel keeps a saved height; any other panel just gets the geometry.
    if (auto* floating = qobject_cast<FloatingPanel*>(panel)) floating->setSavedHeight(kHeight);
    // kHeight − 16 puts the hint at 280, along the panel's bottom edge.
    label(panel, QStringLiteral("ProfileHint"), tr("*Double click to get BoxScore!"), 572, kHeight - 16, {},
          0, true);

    QString photoBase;
    host_.runOnLeague([&photoBase](LeagueSession& league) { photoBase = LeagueSettingsModel(league.database().read()).photoBase(); });
    const QString address = ProfileRules::photoAddress(photoBase, host_.context().LeagueName, playerId);
    // Started after everything else is built, with whatever timeout is in force when build runs.
    photo->load(windows_.network(), address, photoTimeoutMs);
    return ProfileRules::title(bio.team, bio.name);
}

void ProfileWindow::buildBiography(QWidget* panel, const Biography& bio)
{
    const QString courier = QStringLiteral("Courier New");
    label(panel, QStringLiteral("ProfileCaption"), tr("[Profile]"), 100, 35, {}, pixels(12), true);
    // Name and team end before the shirt number at 543: a long one gets a smaller font.
    for (QLabel* l : {label(panel, QStringLiteral("ProfilePlayer"), tr("Player : %1").arg(bio.name), 325, 12, courier,
                            pixels(12), true),
                      label(panel, QStringLiteral("ProfileTeam"), tr("Team : %1").arg(bio.team), 325, 31, courier,
                            pixels(12), true)})
        Controls::fitWidth(l, kNumberLeft - l->x() - 2);
    label(panel, QStringLiteral("ProfilePosition"), QStringLiteral("[") + bio.position + QStringLiteral("]"), 549, 57,
          courier, pixels(12), true);
    label(panel, QStringLiteral("ProfileHeight"), tr("Height : %1cm").arg(bio.height), 325, 51);
    label(panel, QStringLiteral("ProfileWeight"), ProfileRules::weightLabel(bio.weight), 410, 51);
    // pixels(22) = (88 + 1) / 3 = 29 pixels, the largest font of the block; kNumberLeft is also
    // the limit the name and team labels are fitted to, 543 − 325 − 2 = 216 pixels.
    label(panel, QStringLiteral("ProfileNumber"), QStringLiteral("#") + bio.number, kNumberLeft, 16, courier, pixels(22), true);
    label(panel, QStringLiteral("ProfileBirthday"), tr("Birthday  : %1").arg(bio.born), 325, 64);

    // Top and bottom rules at 10 and 77 across 259–678, a rule at 50 from 320 to 595, and five
    // uprights 68 high; the photo at 260,11, 60×66, fills the first cell.
    line(panel, 259, 10, 419, 1);
    line(panel, 259, 77, 419, 1);
    line(panel, 320, 50, 275, 1);
    for (const int left : {259, 320, 541, 594, 678}) line(panel, left, 10, 1, 68);
}

void ProfileWindow::buildSeasonLines(QWidget* panel, int slot, qint64 playerId)
{
    QTableView* grid =
        GridView::create(panel, QStringLiteral("ProfileSeasons"), DetailGrid::style(host_.grids().fixedColor()), QRect(10, 87, 742, 44));
    auto shown = GridView::show(grid, fromLeague(host_, [playerId](ProfileModel& model) { return model.seasonLines(playerId); }));
    // A result without fields gets no widths and no presenter setup: the grid stays as
    // GridView::show left it.
    if (shown->fieldCount() == 0) return;
    std::vector<std::pair<int, int>> widths{{0, 81}, {1, 46}};
    // Columns 2 to 16 first get 33, then the later pairs widen 4, 6 and 8 to 63.
    for (int c = 2; c <= 16; ++c) widths.emplace_back(c, 33);
    for (const int c : {4, 6, 8}) widths.emplace_back(c, 63);
    setWidths(grid, widths);
    // The presenter slot is the window's slot offset by kUpperSlots, keeping it apart from the
    // log's kLowerSlots offset.
    host_.grids().Magic(grid, DetailGrid::kUpperSlots + slot, {.withDragBar = true, .columnSpec = kSeasonSpec, .sortTitle = GridPresenter::kSortOff});
}

std::vector<qint64> ProfileWindow::buildGameLog(QWidget* panel, int slot, qint64 playerId)
{
    // At left 10 and width 806, the log leaves 10 pixels on each side of the 826-wide panel.
    QTableView* grid = GridView::create(panel, QStringLiteral("ProfileGameLog"), DetailGrid::style(host_.grids().fixedColor()),
                                        QRect(10, kLogTop, kLogWidth, 121));
    DetailOpeners::openBoxScores(host_, grid);
    auto shown = GridView::show(grid, fromLeague(host_, [playerId](ProfileModel& model) { return model.gameLog(playerId); }));
    std::vector<qint64> keys;
    if (shown->fieldCount() == 0) return keys;
    std::vector<std::pair<int, int>> widths{{0, 81}, {1, 80}};
    for (int c = 2; c <= 15; ++c) widths.emplace_back(c, 33);
    for (const int c : {3, 5, 7}) widths.emplace_back(c, kMadeWidth);
    // Column 16 gets width 0, so it takes no room between the figures and the result column.
    widths.emplace_back(16, 0);
    widths.emplace_back(17, kResultWidth);
    widths.emplace_back(18, kPlaceWidth);
    setWidths(grid, widths);
    host_.grids().Magic(grid, DetailGrid::kLowerSlots + slot, {.withDragBar = true, .columnSpec = kGameLogSpec, .sortTitle = GridPresenter::kSortOff});

    // Every row's GKey is collected in row order, read through toInt before widening to qint64.
    const int gameKey = shown->fieldIndex(QStringLiteral("GKey"));
    for (int r = 0; r < shown->rowCount(); ++r) keys.push_back(shown->value(r, gameKey).toInt());
    // The log opens on the latest game.
    if (!keys.empty()) {
        const int last = shown->rowCount() - 1;
        grid->setCurrentIndex(grid->model()->index(last, 0));
        grid->scrollToBottom();
        // The result set's own cursor is moved too, so it and the view's current index stand on
        // the same last row.
        shown->moveTo(last);
    }
    return keys;
}

void ProfileWindow::buildLastGames(QWidget* panel, qint64 playerId, const std::vector<qint64>& logKeys)
{
    // 160 − 19 = 141; the 20-high frame reaches 161, one pixel into the log's top edge.
    const int top = kLogTop - 19;
    auto* frame = new QWidget(panel);
    frame->setObjectName(QStringLiteral("ProfileLastGamesPanel"));
    frame->setAutoFillBackground(true);
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, Qt::white);
    frame->setPalette(p);
    frame->setGeometry(185, top, 568, 20);

    GridStyle style = DetailGrid::style(host_.grids().fixedColor());
    style.titleRowHeight = 24;  // above the panel: only the row shows
    // At −175, −24 inside the frame at 185, the grid's left edge falls at 185 − 175 = 10 on the
    // panel, like the other grids. Its 24-high title row lies above the frame, so of its 44 pixels
    // only the 20 of the data row show.
    QTableView* grid = GridView::create(frame, QStringLiteral("ProfileLastGames"), style, QRect(-175, -24, 742, 44));

    label(panel, QStringLiteral("ProfileLastGamesLabel"), tr("Last        games :"), 82, top, {}, pixels(11));
    // Shows the count five and is disabled, so it cannot be edited; the spaces in the label's text
    // leave room for it at 111.
    auto* count = new QLineEdit(QStringLiteral("5"), panel);
    count->setObjectName(QStringLiteral("ProfileLastGamesCount"));
    count->setGeometry(111, top - 1, 18, 18);
    count->setFrame(false);
    count->setEnabled(false);

    // A player without games in the table has no last games: the row stays empty.
    const auto range = ProfileRules::lastGamesRange(logKeys);
    // The row also stays empty when the context names no SeasonPlayerTable.
    if (!range || host_.context().SeasonPlayerTable.isEmpty()) return;
    GridView::show(grid, fromLeague(host_, [&](ProfileModel& model) { return model.lastGames(playerId, range->lower, range->upper); }));
    std::vector<std::pair<int, int>> widths{{0, 81}, {1, 80}};
    for (int c = 2; c <= 15; ++c) widths.emplace_back(c, 33);
    for (const int c : {3, 5, 7}) widths.emplace_back(c, kMadeWidth);
    setWidths(grid, widths);
    ResultSetModel* model = GridView::model(grid);
    // Figure columns 2 to 15 are centred; the first two keep the model's default alignment.
    for (int c = 2; c <= 15; ++c) model->setColumnAlignment(c, Qt::AlignHCenter);
}

} // namespace zorvex
