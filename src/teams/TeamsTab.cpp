/*
 * Builds the Teams tab: a division header over the team tiles, a panel with the shown team's name
 * and the current/history choice, and pages for the roster analysis and the logo. Connecting a
 * league sets the header and fills the tiles. A tile click goes through TeamRShow to showTeam as a
 * host command. showTeam clears the name, roster, courts and logo, then queries the roster, fills
 * and sorts the grid, and places players on the two courts. The reload chain's favourite-roster
 * stage shows the stored favourite team.
 */
#include "teams/TeamsTab.h"

#include "app/Anchors.h"
#include "app/Controls.h"

#include "app/ViewHost.h"
#include "teams/CourtKey.h"
#include "data/ResultSet.h"
#include "grid/GridColors.h"
#include "grid/GridView.h"
#include "grid/LogoDelegate.h"
#include "grid/ResultSetModel.h"
#include "app/DetailOpeners.h"
#include "models/LeagueSettingsModel.h"
#include "models/ProfileModel.h"
#include "models/TeamRosterModel.h"
#include "teams/CourtView.h"
#include "teams/RosterRows.h"
#include "teams/TeamTiles.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

namespace zorvex {

namespace {

QLabel* hintLabel(QWidget* parent, const QString& text, const QRect& geometry)
{
    return Controls::label(parent, QString(), text, geometry, true);
}


// The logo label and the pixmap showLogo paints share this size, so a larger logo image is clipped
// to 80x64.
constexpr int kLogoWidth = 80;
constexpr int kLogoHeight = 64;

} // namespace

TeamsTab::TeamsTab(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("TabSheet2"));
    divisions_ = new QLabel(this);
    divisions_->setObjectName(QStringLiteral("sLabel3"));
    // The header is as wide as the six tile columns plus 4 pixels, so the division names can be
    // spread over the columns below them.
    divisions_->setGeometry(6, 6, 6 * TeamTiles::kTileWidth + 4, 16);
    QFont bold = divisions_->font();
    bold.setBold(true);
    divisions_->setFont(bold);

    tiles_ = new TeamTiles(this);
    // Six columns of 93 give 558 plus 6, and five rows of 21 give 105 plus 6, so the frame is
    // 564x111 and leaves room for the 2-pixel offset setTeams adds.
    tiles_->setGeometry(4, 24, 6 * TeamTiles::kTileWidth + 6, TeamTiles::kRows * TeamTiles::kTileHeight + 6);
    connect(tiles_, &TeamTiles::teamClicked, this, &TeamsTab::DBText1Click);
    hintLabel(this, tr("*Click to get Roster!"), QRect(580, 6, 200, 16));

    // The shown team and the choice of roster.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("TeamName"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The panel uses the tile frame's height (111), so both stand level.
    panel->setGeometry(580, 24, 436, TeamTiles::kRows * TeamTiles::kTileHeight + 6);
    teamName_ = new QLabel(panel);
    teamName_->setObjectName(QStringLiteral("StaticText2"));
    QFont big(QStringLiteral("MS Sans Serif"));
    big.setPixelSize(22);
    big.setBold(true);
    teamName_->setFont(big);
    teamName_->setGeometry(10, 8, 416, 30);
    currentRoster_ = new QRadioButton(tr("Current roster"), panel);
    currentRoster_->setObjectName(QStringLiteral("sRNR"));
    currentRoster_->setToolTip(tr("*статистика сезона для игроков, играющих за клуб сейчас"));
    currentRoster_->setGeometry(10, 50, 300, 20);
    // showTeam reads which button is checked each time it runs, and the current roster is the
    // default.
    currentRoster_->setChecked(true);
    historyRoster_ = new QRadioButton(tr("History roster"), panel);
    historyRoster_->setObjectName(QStringLiteral("sRHR"));
    historyRoster_->setToolTip(tr(
        "*статистика игр только за указанный клуб для игроков, игравших за него в установленном сезоне"));
    historyRoster_->setGeometry(10, 74, 300, 20);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl2"));
    pages_->setGeometry(0, 138, 1016, 556);
    auto* analysis = new QWidget;
    analysis->setObjectName(QStringLiteral("TabSheetRoster"));
    buildAnalysisPage(analysis);
    pages_->addTab(analysis, tr("  [Анализ состава]  "));
    auto* logoPage = new QWidget;
    logoPage->setObjectName(QStringLiteral("TabSheetLogo"));
    logo_ = new QLabel(logoPage);
    logo_->setObjectName(QStringLiteral("Timage"));
    logo_->setGeometry(10, 10, kLogoWidth, kLogoHeight);
    pages_->addTab(logoPage, tr("  Эмблема  "));
    // A larger window widens the team's panel and gives the roster pages the rest of the room.
    Anchors::set(panel, Anchors::kWide);
    Anchors::set(pages_, Anchors::kFill);

    // Two callbacks are registered, so a connect sets the header first and then fills the tiles.
    host_.onLeagueConnected(this, [this](const QString& league) { showLeagueHeader(league); });
    host_.onLeagueConnected(this, [this](const QString&) { fillTiles(); });
    host_.reloadChain().add(ReloadStage::FavouriteRoster, QStringLiteral("favourite roster"), [this] {
        QString favourite;
        const bool read = host_.runOnLeague([&favourite](LeagueSession& league) {
            // "A1" is used when the league has no stored favourite.
            favourite = LeagueSettingsModel(league.database().read()).value(QStringLiteral("fteam"), QStringLiteral("A1"));
        });
        // The favourite is shown only when the league could be read, and showTeam is called
        // directly rather than through runCommand.
        if (read) showTeam(favourite);
    });
}

void TeamsTab::buildAnalysisPage(QWidget* page)
{
    hintLabel(page, tr("*Double click to get Profile!"), QRect(6, 2, 300, 16));
    grid_ = GridView::create(page, QStringLiteral("DBGT1"), GridStyle::playerList(20, 13), QRect(2, 20, 1008, 274),
                             QStringLiteral("DataSourceT1"));
    model_ = GridView::model(grid_);
    // The league name is read through the lambda when a cell is painted, so the logos follow the
    // current context.
    grid_->setItemDelegate(new LogoDelegate(&host_.logos(), [this] { return host_.context().LeagueName; }, grid_));
    DetailOpeners::openProfiles(host_, grid_);

    first_ = new CourtView(1, page);
    first_->move(50, 300);
    second_ = new CourtView(2, page);
    // The second court mirrors the first: its right edge stands 50 pixels in from the grid's right
    // edge at 1008.
    second_->move(1008 - 50 - CourtView::kWidth, 300);
    // The key of the courts' numbers, between the two courts.
    auto* key = new CourtKey(page);
    // The key fills the gap between the courts, with 2 pixels on each side: 1008 minus both courts
    // and their 50-pixel margins, minus 4.
    key->setGeometry(50 + CourtView::kWidth + 2, 300, 1008 - 2 * (50 + CourtView::kWidth) - 4, CourtView::kHeight);
    // The roster grid takes the room; the courts stay under it, the second at the right.
    Anchors::set(grid_, Anchors::kFill);
    Anchors::set(first_, Anchors::kBottom);
    Anchors::set(second_, Anchors::kRightBottom);
    Anchors::set(key, Anchors::kBottom);
}

QString TeamsTab::divisionHeader(const QString& league)
{
    // The NBA header has six bar-separated division names, one per tile column. The WNBA gets one
    // padded label, and any other league gets an empty string.
    if (league == QLatin1String("NBA"))
        return tr("   Pacific  |  Northwest |  Southwest |  Southeast |  Central   |  Atlantic");
    if (league == QLatin1String("WNBA")) return tr("                League              ");
    return {};
}

void TeamsTab::showLeagueHeader(const QString& league)
{
    const QString header = divisionHeader(league);
    if (header.isEmpty()) return; // any other league leaves the header as it is
    // Spread the division names over the six tile columns below them.
    QFont font = divisions_->font();
    // Spacing is reset first, so the text is measured without spacing left over from an earlier
    // call.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const int natural = QFontMetrics(font).horizontalAdvance(header);
    const int target = 6 * TeamTiles::kTileWidth;
    // Only headers with bars are spread. If the text measures 400 pixels against a target of 558,
    // each character gets 158 divided by the character count as extra spacing.
    if (header.contains(QLatin1Char('|')) && natural < target) font.setLetterSpacing(QFont::AbsoluteSpacing, qreal(target - natural) / header.size());
    divisions_->setFont(font);
    divisions_->setText(header);
    divisions_->update();
}

void TeamsTab::fillTiles()
{
    QStringList teams;
    // The tiles change only when the league query succeeded; on failure the old tiles stay.
    if (host_.runOnLeague([&teams](LeagueSession& league) { teams = league.teamsByDivision(); })) tiles_->setTeams(teams);
}

void TeamsTab::TeamRShow(const QString& team)
{
    host_.runCommand([this, team] { showTeam(team); });
}

void TeamsTab::showTeam(const QString& team)
{
    // The name is set before any query, so shownTeam and the label report the team even when its
    // roster cannot be read.
    team_ = team;
    teamName_->setText(team);
    // Until the queries succeed the roster and the courts stay empty.
    model_->setResultSet(std::make_shared<ResultSet>());
    first_->clear();
    second_->clear();
    places_ = {};
    showLogo(team);

    const SeasonContext& context = host_.context();
    // Without a season player table the roster and courts stay empty; the logo has already been
    // drawn.
    if (context.SeasonPlayerTable.isEmpty()) return;
    const auto kind = historyRoster_->isChecked() ? TeamRosterModel::Kind::History : TeamRosterModel::Kind::Current;
    auto rows = std::make_shared<ResultSet>();
    // rows is filled inside the callback; if the league cannot be run, the grid keeps the empty
    // set given above.
    if (!host_.runOnLeague([&](LeagueSession& league) { *rows = TeamRosterModel(league.database().read(), context).roster(team, kind); }))
        return;
    model_->setResultSet(rows);

    // Columns 2 to 16 run Gms through Born, so 14 and 15 (H[cm], W[kg]) are widened to 55 after
    // the loop, and 17 to 23, the xxx columns, are hidden with width 0.
    GridView::setColumnWidth(grid_, 0, 134);
    GridView::setColumnWidth(grid_, 1, 124);
    for (int c = 2; c <= 15; ++c) GridView::setColumnWidth(grid_, c, 42);
    for (const int c : {14, 15}) GridView::setColumnWidth(grid_, c, 55);
    GridView::setColumnWidth(grid_, 16, 85);
    for (int c = 17; c <= 23; ++c) GridView::setColumnWidth(grid_, c, 0);
    // The initial sort by EFF gives the roster order the courts read.
    host_.grids().Magic(grid_, kSlot, {.scrollBarGap = true, .columnSpec = kColumnSpec, .sortTitle = QStringLiteral("EFF")});

    // Placement reads the rows in the order left by the EFF sort. Entries from the start go to
    // court 1, and entries from index 5 on go to court 2.
    places_ = CourtPlacement::place(RosterRows::courtPlayers(*rows), context.GamesDay);
    first_->showPlaces(places_.data());
    second_->showPlaces(places_.data() + 5);
}

void TeamsTab::showLogo(const QString& team)
{
    QPixmap picture(kLogoWidth, kLogoHeight);
    // The window colour is filled first, so an unknown team or a missing image leaves a blank area
    // instead of the previous team's logo.
    picture.fill(palette().color(QPalette::Window));
    int key = -1;
    // If the league cannot be run, key stays -1 and no logo is drawn.
    host_.runOnLeague([&](LeagueSession& league) { key = ProfileModel(league.database().read(), host_.context()).teamKey(team); });
    if (key >= 0) {
        const QPixmap logo = host_.logos().large(host_.context().LeagueName).image(key);
        QPainter painter(&picture);
        // The image is drawn unscaled at the origin.
        if (!logo.isNull()) painter.drawPixmap(0, 0, logo);
    }
    logo_->setPixmap(picture);
    logo_->update();
}

} // namespace zorvex
