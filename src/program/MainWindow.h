#pragma once

#include "app/DetailOpener.h"

#include <QMainWindow>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

class QTabWidget;
class QKeyEvent;
class QScrollArea;
class QStatusBar;

namespace zorvex {

class BrowserTab;
class DetailWindows;
class FantasyTab;
class GamesTab;
class PageShelf;
class TeamsTab;
class HelpWindow;
class LeagueSession;
class Notifier;
class Shell;
class TopMenuPanel;
class ToolsPanel;
class RefreshPanel;

// The main window: holds the tabs and panels and routes the user's commands to them. It owns
// the floating detail windows and hands the shell the opener the views use.
class MainWindow : public QMainWindow, private DetailOpener {
    Q_OBJECT
public:
    MainWindow(LeagueSession& session, Notifier& notifier, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs the start-up on the given league (empty: the first) and working date.
    bool startUp(const QString& league, const QDate& today);

    Shell& shell() { return *shell_; }
    // The floating detail windows (profiles, box scores) and their manager; made on first use.
    DetailWindows& details();
    QTabWidget* pages() const { return pages_; }
    TopMenuPanel* topMenu() const { return topMenu_; }
    // The user guide's window: the Help button opens its start page, F1 the page of the tab shown.
    HelpWindow* guide() const { return guide_; }
    // The window's content at its described size (1032 x 748): the tabs, the panels and the
    // status bar. It takes the room of a larger window and scrolls in a smaller one.
    static constexpr QSize kDescribedSize{1032, 748};
    QWidget* content() const { return content_; }
    QScrollArea* scroller() const { return scroller_; }
    // The status bar lies at the bottom of the content, so it scrolls with it.
    QStatusBar* statusBar() const { return statusBar_; }
    void showTab(int index);
    // The tabs are made when first shown; this makes the ones not made yet (for scripted runs
    // and tests that reach every control). True when one was made.
    bool buildAllPages();
    // Makes the first tab not made yet; false when every tab is made.
    bool buildNextPage();
    // Patterns of the names of controls that the views make while the program runs.
    static QStringList runtimeControlNames();

signals:
    // Every key press inside the window, before the control that has the focus sees it.
    // A handler sets handled to keep the key from the control.
    void keyPreview(QKeyEvent* event, bool& handled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int openDetail(int kind, qint64 key) override;
    void closeAllDetails() override;
    void toggleTools();
    void toggleRefresh();
    // Puts a side panel at its left at the described size; shown panels keep to the right edge.
    static void slidePanel(QWidget* panel, int describedLeft);
    // Makes a tab's view through the shell (which brings it up to the open league and season),
    // wiring it first.
    template <typename View>
    View* made(const std::function<void(View*)>& wire = {});
    // The tabs the window routes to, made when asked for.
    TeamsTab& teams();
    GamesTab& games();
    FantasyTab& fantasy();

    std::unique_ptr<Shell> shell_;
    std::unique_ptr<DetailWindows> details_;  // goes before the shell it uses
    QScrollArea* scroller_;
    QWidget* content_;
    QStatusBar* statusBar_;
    QWidget* mainPanel_;
    QTabWidget* pages_;
    PageShelf* shelf_;
    BrowserTab* browser_ = nullptr;  // once made: it names the calendar's game
    // The calendar's current game (home, away), which the browser tab names.
    std::pair<QString, QString> calendarGame_;
    TopMenuPanel* topMenu_;
    ToolsPanel* tools_ = nullptr;
    RefreshPanel* refresh_;
    HelpWindow* guide_;
};

} // namespace zorvex
