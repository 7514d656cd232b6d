/*
 * Fills combo boxes for views, kept by kind behind QPointer so a destroyed box turns null and is
 * skipped. Each fillX method first remembers what it put in, then refills every registered box of
 * that kind. Each addX method registers a box and, if its kind was already filled, fills it at
 * once from that memory. All filling ends in fill(), which blocks signals, replaces the items and
 * clamps the selection. Fixed lists take their items from fixedItems() by object name, translated
 * when asked for.
 */
#include "app/ChoiceLists.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>

namespace zorvex {

namespace {

// Signals stay blocked while clearing and adding, so no change handler sees the passing states. A
// selection beyond the end is clamped: three items with selection 6 select item 2; an empty list
// selects nothing (-1).
void fill(QComboBox* box, const QStringList& items, int selected)
{
    if (!box) return;
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(items.isEmpty() ? -1 : qBound(0, selected, int(items.size()) - 1));
}

QStringList translated(std::initializer_list<const char*> texts)
{
    QStringList items;
    // The context matches the QT_TRANSLATE_NOOP markers, so the marked strings are found in the
    // loaded translation.
    for (const char* text : texts) items << QCoreApplication::translate("zorvex::ChoiceLists", text);
    return items;
}

} // namespace

void ChoiceLists::addTeamList(QComboBox* box, QStringList leadingItems, bool restoreFavourite)
{
    teamLists_.append({box, std::move(leadingItems), restoreFavourite});
    // last() is the entry just appended.
    if (teamFill_) fillTeamList(teamLists_.last(), teamFill_->teams, teamFill_->favouriteIndex);
}

void ChoiceLists::addFantasyTeamList(QComboBox* box)
{
    fantasyLists_.append(box);
    // Also restores the remembered selection, or the first entry when none was given.
    if (fantasyFill_) fillFantasyTeamList(box, fantasyFill_->teams, fantasyFill_->selected);
}

void ChoiceLists::addFixedList(QComboBox* box)
{
    fixedLists_.append(box);
    // Fixed lists do not depend on loaded data, so a flag is all that needs remembering.
    if (fixedFilled_) fillFixedList(box);
}

void ChoiceLists::addSettingsList(QComboBox* box, int settingsRow)
{
    settingsLists_.append({box, settingsRow});
    if (settingsFill_) fillSettingsList(settingsLists_.last(), *settingsFill_);
}

void ChoiceLists::fillTeamLists(const QStringList& teams, int favouriteIndex)
{
    // Remembered before filling, so boxes registered later get the same teams and favourite.
    teamFill_ = TeamFill{teams, favouriteIndex};
    for (const TeamList& list : teamLists_) fillTeamList(list, teams, favouriteIndex);
}

void ChoiceLists::fillTeamList(const TeamList& list, const QStringList& teams, int favouriteIndex)
{
    if (!list.box) return;
    // The favourite index counts over leading items and teams together: one leading item, index 2
    // selects the second team.
    const QStringList items = list.leading + teams;
    fill(list.box, items, 0);
    if (!list.restoreFavourite) return;
    // A saved index outside the list selects nothing rather than a wrong team.
    const QSignalBlocker blocker(list.box);
    // A second blocker is needed: the one inside fill() was released when it returned.
    list.box->setCurrentIndex(favouriteIndex >= 0 && favouriteIndex < items.size() ? favouriteIndex : -1);
}

void ChoiceLists::fillFantasyTeamLists(const QStringList& fantasyTeams)
{
    // No selection remembered, so later boxes also start on their first entry.
    fantasyFill_ = FantasyFill{fantasyTeams, std::nullopt};
    for (const auto& box : fantasyLists_) fillFantasyTeamList(box, fantasyTeams, std::nullopt);
}

void ChoiceLists::fillFantasyTeamLists(const QStringList& fantasyTeams, const QString& selected)
{
    fantasyFill_ = FantasyFill{fantasyTeams, selected};
    for (const auto& box : fantasyLists_) fillFantasyTeamList(box, fantasyTeams, selected);
}

void ChoiceLists::fillFantasyTeamList(QComboBox* box, const QStringList& fantasyTeams, const std::optional<QString>& selected)
{
    if (!box) return;
    fill(box, fantasyTeams, 0);
    if (!selected) return;
    const QSignalBlocker blocker(box);
    // indexOf gives -1 for a name not in the list, which selects nothing.
    box->setCurrentIndex(int(fantasyTeams.indexOf(*selected)));
}

void ChoiceLists::fillFixedLists()
{
    fixedFilled_ = true;
    for (const auto& box : fixedLists_) fillFixedList(box);
}

void ChoiceLists::fillFixedList(QComboBox* box)
{
    if (!box) return;
    const FixedList fixed = fixedItems(box->objectName());
    fill(box, fixed.items, fixed.selected);
}

void ChoiceLists::fillSettingsLists(const QList<QStringList>& rows)
{
    settingsFill_ = rows;
    for (const SettingsList& list : settingsLists_) fillSettingsList(list, rows);
}

void ChoiceLists::fillSettingsList(const SettingsList& list, const QList<QStringList>& rows)
{
    // A row beyond the table leaves the box as it was.
    if (!list.box || list.row >= rows.size()) return;
    const QStringList& row = rows[list.row];
    QStringList addresses;
    // Fields 1 to 20 follow the name at index 0; empty fields are dropped, so the list closes up
    // and the selection counts over what remains.
    for (int i = 1; i <= 20 && i < row.size(); ++i)
        if (!row[i].isEmpty()) addresses << row[i];
    // The stored selection is one-based: "3" selects index 2. A non-number reads 0, becomes -1 and
    // is clamped to the first address by fill(); a row without it selects the first.
    const int selection = row.size() > 21 ? row[21].toInt() - 1 : 0;
    fill(list.box, addresses, selection);
}

ChoiceLists::FixedList ChoiceLists::fixedItems(const QString& name)
{
    // The captions are translated when a list is asked for, so a box shows the language loaded.
    static const std::initializer_list<const char*> kWhere = {
        QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "Везде"), QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "Дома"),
        QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "На выезде")};
    static const std::initializer_list<const char*> kRest = {
        QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "Все ситуации"), QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "0 ДНЕЙ отдыха"),
        QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "3 ДНЯ отдыха и больше"),
        QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "После победы"), QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "После поражения"),
        QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "После пробития форы"),
        QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "После непробития форы"),
        QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "Против своей конференции"),
        QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "Против своего дивизиона"),
        QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "Против команд выше 50%")};
    static const std::initializer_list<const char*> kLine = {QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "Фора"),
                                                             QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "Тотал")};
    static const std::initializer_list<const char*> kPeriods = {
        QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "Четверть 1"), QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "Четверть 2"),
        QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "Четверть 3"), QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "Четверть 4"),
        QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "Половина 1"), QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "Половина 2"),
        QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "Вся игра")};
    static const std::initializer_list<const char*> kResult = {
        QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "Абсолютный результат"),
        QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "Относительный (от линии)")};
    static const std::initializer_list<const char*> kHalves = {QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "Четверти"),
                                                               QT_TRANSLATE_NOOP("zorvex::ChoiceLists", "Половины")};
    // Each language is named in its own words: the language list is never translated.
    if (name == QLatin1String("sComboBox10")) return {{QStringLiteral("Русский"), QStringLiteral("English")}, 0};
    // Several boxes share the where list; the name list is built on every call.
    if (QStringList{"ComboBoxEx11", "ComboBoxEx12", "ComboBoxEx5", "ComboBoxEx6", "ComboBoxEx7", "ComboBoxEx23",
                    "sComboBox4"}.contains(name))
        return {translated(kWhere), 0};
    if (name == QLatin1String("ComboBoxEx13") || name == QLatin1String("ComboBoxEx18")) return {translated(kRest), 0};
    if (name == QLatin1String("ComboBoxEx22") || name == QLatin1String("sComboBox5")) return {translated(kLine), 0};
    // 6 selects the seventh and last period.
    if (name == QLatin1String("sComboBox2") || name == QLatin1String("sComboBox8")) return {translated(kPeriods), 6};
    // These boxes start on the second result kind; sComboBox9 starts on the first.
    if (name == QLatin1String("sComboBox3") || name == QLatin1String("sComboBox7")) return {translated(kResult), 1};
    if (name == QLatin1String("sComboBox9")) return {translated(kResult), 0};
    if (name == QLatin1String("sComboBox6")) return {translated(kHalves), 0};
    // An unknown name gives no items; fill() then selects nothing.
    return {};
}

} // namespace zorvex
