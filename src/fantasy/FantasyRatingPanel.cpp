/*
 * Builds the rating panel used by the fantasy sub-tabs: the period, positions and minimum games,
 * base and arena, and the category boxes. Object names carry the sub-tab's suffix or names from
 * Names. The constructor runs the build steps in order, and each step computes its top from the
 * heights of the groups above, so changing one group's height means moving every group after it.
 * state() reads all the controls into a FantasyPanelState for the rating engine, and setWeekDay
 * lets a caller choose a week from outside.
 */
#include "fantasy/FantasyRatingPanel.h"

#include "app/Controls.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace zorvex {

namespace {

// Height of one row of controls. Every group height and top below is derived from it.
constexpr int kRow = 19;
// The week date edit shows nothing while it holds this date.
const QDate kNoDate(2000, 1, 1);

struct CategoryControl {
    const char* name;  // without the sub-tab's suffix
    const char* caption;
};
// Entry i pairs with fantasyCategories()[i] and with FantasyPanelState::checks[i], so the three
// orders must match.
const std::array<CategoryControl, FantasyCategoryCount> kCategoryControls{{
    {"FGM", "FG Made"},  {"FGA", "FG Att."},  {"FGP", "FG %"},     {"TPM", "3P Made"},   {"TPA", "3P Att."},
    {"TPP", "3P %"},     {"FTM", "FT Made"},  {"FTA", "FT Att."},  {"FTP", "FT %"},      {"DREB", "D. Rebs"},
    {"OREB", "O. Rebs"}, {"REB", "T. Rebs"},  {"AST", "Assists"},  {"TOs", "Turnovers"}, {"STL", "Steals"},
    {"BLK", "Blocks"},   {"PFs", "P. Fouls"}, {"PTS", "Points"},
}};

// The ranking sub-tab spells two of its category boxes in capitals: TOS2, PFS2.
QString categoryName(int position, const QString& suffix)
{
    QString name = QString::fromLatin1(kCategoryControls[position].name);
    // Only the "2" suffix changes case, and only for names ending in a lowercase "s": "TOs"
    // becomes "TOS2" and "PFs" becomes "PFS2", while "FGM" becomes "FGM2".
    if (suffix == QLatin1String("2") && name.endsWith(QLatin1Char('s'))) name = name.toUpper();
    return name + suffix;
}

} // namespace

FantasyRatingPanel::FantasyRatingPanel(const Names& names, QWidget* parent) : QWidget(parent)
{
    buildPeriod(names);
    buildPositionsAndGames(names);
    buildBaseAndArena(names);
    buildCategories(names);
}

QWidget* FantasyRatingPanel::group(const QString& title, const QRect& geometry)
{
    auto* box = new QGroupBox(title, this);
    box->setGeometry(geometry);
    return box;
}

QRadioButton* FantasyRatingPanel::radio(QWidget* parent, const QString& name, const QString& text, int x, int y,
                                        int width)
{
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(x, y, width, kRow);
    return button;
}

void FantasyRatingPanel::buildPeriod(const Names& names)
{
    const QString& s = names.suffix;
    // 20 + 6 × 19 + 6 = 140 holds the title and the six period rows.
    QWidget* box = group(tr("Stats For :"), QRect(0, 0, 186, 20 + 6 * kRow + 6));
    const std::array<std::pair<QString, QString>, 4> plain{{
        {"RB_S", "Full Season"}, {"RB_M", "Last Month"}, {"RB_TW", "Last Two Week"}, {"RB_W", "Last One Week"}}};
    // The indices of period_ map in order to the periods listed in state(), so the two orders must
    // agree.
    for (int i = 0; i < 4; ++i) period_[i] = radio(box, plain[i].first + s, plain[i].second, 6, 18 + i * kRow);
    period_[0]->setChecked(true);

    const int daysRow = 18 + 4 * kRow;
    period_[4] = radio(box, "RB_D" + s, QStringLiteral("Last"), 6, daysRow, 50);
    lastDays_ = new QLineEdit(QStringLiteral("1"), box);
    lastDays_->setObjectName("sEdit" + s);
    // Up to three characters; the text reaches the engine unparsed as lastDaysText.
    lastDays_->setMaxLength(3);
    lastDays_->setGeometry(58, daysRow, 34, kRow);
    Controls::label(box, {}, tr("Days"), QRect(96, daysRow, 40, kRow));

    const int weekRow = daysRow + kRow;
    period_[5] = radio(box, "RB_UW" + s, tr("Week incld. Day :"), 6, weekRow, 114);
    weekDay_ = new QDateEdit(box);
    weekDay_->setObjectName("sDateEdit" + s);
    weekDay_->setGeometry(114, weekRow, 70, kRow + 1);
    weekDay_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    weekDay_->setCalendarPopup(true);
    weekDay_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The minimum date equals kNoDate, and a date edit at its minimum shows the special value
    // text, so the box looks empty until a day is picked.
    weekDay_->setMinimumDate(kNoDate);
    weekDay_->setSpecialValueText(QStringLiteral(" "));
    weekDay_->setDate(kNoDate);
    // Picking any real day selects the week option. Returning to kNoDate leaves the chosen period
    // as it is.
    connect(weekDay_, &QDateEdit::dateChanged, this, [this](const QDate& day) {
        if (day != kNoDate) period_[5]->setChecked(true);
    });
}

void FantasyRatingPanel::buildPositionsAndGames(const Names& names)
{
    // 20 + 114 + 10 = 144, ten pixels below the period box, which ends at 140.
    const int top = 20 + 6 * kRow + 10;
    QWidget* box = group(tr("Positions :"), QRect(0, top, 186, 40));
    const std::array<QString, 5> labels{"PG", "SG", "SF", "PF", "C"};
    for (int p = 0; p < 5; ++p) {
        positions_[p] = new QCheckBox(labels[p], box);
        positions_[p]->setObjectName(labels[p] + "b" + names.suffix);
        // Five boxes, 36 pixels apart, fit the 186-pixel width: 4 + 4 × 36 + 36 = 184.
        positions_[p]->setGeometry(4 + p * 36, 18, 36, kRow);
        positions_[p]->setChecked(true);
    }
    Controls::label(this, {}, tr("MIN      Games"), QRect(6, top + 44, 100, 20));
    minGames_ = new QLineEdit(QStringLiteral("0"), this);
    minGames_->setObjectName(names.minGames);
    // At most two digits. The raw text goes to state(), and the tooltip marks zero as no limit.
    minGames_->setMaxLength(2);
    minGames_->setToolTip(tr("Zero is Unlimited"));
    minGames_->setGeometry(110, top + 44, 30, 20);
}

void FantasyRatingPanel::buildBaseAndArena(const Names& names)
{
    // 144 + 70 leaves room for the 40-pixel positions box and the minimum-games row placed at +44.
    const int top = 20 + 6 * kRow + 10 + 70;
    const QString& s = names.suffix;
    QWidget* base = group(tr("Base :"), QRect(0, top, 91, 20 + 3 * kRow + 4));
    base_[0] = radio(base, "RB_PM" + s, tr("per Minute"), 4, 18, 86);
    base_[1] = radio(base, "RB_PG" + s, tr("per Game"), 4, 18 + kRow, 86);
    // The summary button takes its object name from Names as a whole, without the suffix.
    base_[2] = radio(base, names.summary, QStringLiteral("Summary"), 4, 18 + 2 * kRow, 86);
    base_[1]->setChecked(true);
    QWidget* arena = group(tr("Arena :"), QRect(95, top, 91, 20 + 3 * kRow + 4));
    arena_[0] = radio(arena, "RB_allG" + s, tr("all Games"), 4, 18, 86);
    arena_[1] = radio(arena, "RB_H" + s, QStringLiteral("Home"), 4, 18 + kRow, 86);
    arena_[2] = radio(arena, "RB_A" + s, QStringLiteral("Away"), 4, 18 + 2 * kRow, 86);
    arena_[0]->setChecked(true);
}

void FantasyRatingPanel::buildCategories(const Names& names)
{
    // 214 + 20 + 3 × 19 + 10 = 301, ten pixels under the base and arena boxes, which are 81 pixels
    // high.
    const int top = 20 + 6 * kRow + 10 + 70 + 20 + 3 * kRow + 10;
    QWidget* box = group(tr("Rank System :"), QRect(0, top, 186, 20 + 9 * kRow + 6));
    const auto& categories = fantasyCategories();
    for (int i = 0; i < FantasyCategoryCount; ++i) {
        auto* check = new QCheckBox(QString::fromUtf8(kCategoryControls[i].caption), box);
        check->setObjectName(categoryName(i, names.suffix));
        // Two columns of nine. Category 12 ("Assists") lands in column 1, row 3: x = 96, y = 18 +
        // 57 = 75.
        check->setGeometry(6 + (i / 9) * 90, 18 + (i % 9) * kRow, 88, kRow);
        check->setChecked(categories[i].checkedAtStart);
        categories_[i] = check;
    }
}

FantasyPanelState FantasyRatingPanel::state() const
{
    FantasyPanelState state;
    const std::array<FantasyPeriod, 6> periods{FantasyPeriod::FullSeason, FantasyPeriod::LastMonth,
                                               FantasyPeriod::LastTwoWeeks, FantasyPeriod::LastWeek,
                                               FantasyPeriod::LastDays,   FantasyPeriod::WeekIncluding};
    // None is kept only when no period button is checked. The buttons share one parent box and so
    // exclude each other.
    state.period = FantasyPeriod::None;
    for (int i = 0; i < 6; ++i)
        if (period_[i]->isChecked()) state.period = periods[i];
    state.lastDaysText = lastDays_->text();
    // kNoDate becomes a null QDate, so the engine never sees the placeholder date.
    state.weekDay = weekDay_->date() == kNoDate ? QDate() : weekDay_->date();
    for (int p = 0; p < 5; ++p) state.positions[p] = positions_[p]->isChecked();
    state.minGamesText = minGames_->text();
    // Any state other than per minute or summary counts as per game.
    state.base = base_[0]->isChecked()   ? FantasyBase::PerMinute
                 : base_[2]->isChecked() ? FantasyBase::Summary
                                         : FantasyBase::PerGame;
    state.arena = arena_[1]->isChecked() ? HomeAway::Home : arena_[2]->isChecked() ? HomeAway::Away : HomeAway::All;
    for (int i = 0; i < FantasyCategoryCount; ++i) state.checks[i] = categories_[i]->isChecked();
    return state;
}

void FantasyRatingPanel::setWeekDay(const QDate& day)
{
    weekDay_->setDate(day);
    // Checked explicitly because dateChanged does not fire for an unchanged date, and its handler
    // ignores kNoDate.
    period_[5]->setChecked(true);
}

} // namespace zorvex
