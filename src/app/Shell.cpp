#include "app/Shell.h"

#include "app/BusyIndicator.h"
#include "app/Notifier.h"
#include "app/TopMenuPanel.h"
#include "data/DatabaseError.h"
#include "players/DetailWindows.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <memory>

namespace zorvex {

Shell::Shell(LeagueSession& session, Notifier& notifier, QWidget* window, TopMenuPanel* topMenu)
    : session_(session), notifier_(notifier), window_(window), topMenu_(topMenu)
{
}

DetailWindows& Shell::details()
{
    if (!details_) details_ = new DetailWindows(*this, this);
    return *details_;
}

bool Shell::runCommand(const std::function<void()>& step)
{
    // Only the outermost command reports; inner failures end the whole chain.
    if (depth_ > 0) {
        step();
        return true;
    }
    ++depth_;
    bool ok = true;
    try {
        step();
    } catch (const DatabaseError& e) {
        ok = false;
        QString text = e.databaseMessage();
        if (!e.firstLine().isEmpty()) text += QStringLiteral("\n\n") + e.firstLine();
        notifier_.error(text);
    } catch (const std::exception& e) {
        ok = false;
        notifier_.error(QString::fromUtf8(e.what()));
    }
    --depth_;
    return ok;
}

bool Shell::startUp(const QString& league, const QDate& today)
{
    session_.context().GamesDay = today;
    QComboBox* leagues = topMenu_->leagues();
    {
        const QSignalBlocker blocker(leagues);
        leagues->clear();
        leagues->addItems({QStringLiteral("NBA"), QStringLiteral("WNBA")});
        const int index = leagues->findText(league);
        leagues->setCurrentIndex(index < 0 ? 0 : index);
    }
    return runCommand([this] {
        doDbConnect();
        doFixedLists();
        for (const auto& step : startUpSteps_) step();
    });
}

bool Shell::dbConnect() { return runCommand([this] { doDbConnect(); }); }
bool Shell::seasonReload() { return runCommand([this] { doSeasonReload(); }); }
bool Shell::teamLists() { return runCommand([this] { doTeamLists(); }); }
bool Shell::fixedLists() { return runCommand([this] { doFixedLists(); }); }

void Shell::doDbConnect()
{
    const QString league = topMenu_->leagues()->currentText();
    try {
        session_.connect(league);
    } catch (...) {
        // The league stays as it was: show the list as it was too.
        const QSignalBlocker blocker(topMenu_->leagues());
        topMenu_->leagues()->setCurrentIndex(topMenu_->leagues()->findText(session_.context().LeagueName));
        throw;
    }
    QComboBox* seasons = topMenu_->seasons();
    {
        const QSignalBlocker blocker(seasons);
        seasons->clear();
        for (const SeasonRow& s : session_.seasons()) seasons->addItem(s.name);
        seasons->setCurrentIndex(seasons->count() - 1);
    }
    logos_.setTeams(league, LogoLists::teamsOf(session_.database().read().query(
                                QStringLiteral("Select BTADR, TNAME from db1"))));
    if (window_) window_->setWindowTitle(QStringLiteral("[%1]Zorvex").arg(league));
    emit leagueConnected(league);
    doTeamLists();
    doSeasonReload();
}

void Shell::doSeasonReload()
{
    std::unique_ptr<BusyIndicator> busy;
    if (window_) busy = std::make_unique<BusyIndicator>(window_);
    QComboBox* seasons = topMenu_->seasons();
    session_.selectSeason(seasons->currentIndex(), seasons->currentText());
    reloadChain_.run([&busy](int percent) {
        if (busy) busy->setPercent(percent);
    });
    emit seasonReloaded();
}

void Shell::doTeamLists()
{
    const QStringList teams = session_.teamsInTableOrder();
    bool ok = false;
    int favourite = session_.setting(QStringLiteral("fteam"), QStringLiteral("A2")).trimmed().toInt(&ok);
    if (!ok) favourite = -1;
    lists_.fillTeamLists(teams, favourite);
    lists_.fillFantasyTeamLists(session_.fantasyTeams());
}

void Shell::doFixedLists()
{
    lists_.fillFixedLists();
    // The address lists come from the first two settings rows, read on the write connection.
    const ResultSet rows = session_.database().write().query(QStringLiteral("Select * from settings"));
    QList<QStringList> values;
    for (int r = 0; r < rows.rowCount(); ++r) {
        QStringList row;
        for (int f = 0; f < rows.fieldCount(); ++f) row << rows.value(r, f).toString();
        values << row;
    }
    lists_.fillSettingsLists(values);
}

} // namespace zorvex
