#pragma once

#include <QMainWindow>
#include <memory>

class QTabWidget;
class QKeyEvent;

namespace zorvex {

class LeagueSession;
class Notifier;
class Shell;
class TopMenuPanel;
class ToolsPanel;
class RefreshPanel;

// The main window: holds the tabs and panels and routes the user's commands to them.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(LeagueSession& session, Notifier& notifier, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs the start-up on the given league (empty: the first) and working date.
    bool startUp(const QString& league, const QDate& today);

    Shell& shell() { return *shell_; }
    QTabWidget* pages() const { return pages_; }
    TopMenuPanel* topMenu() const { return topMenu_; }
    void showTab(int index);
    // Patterns of the names of controls that the views make while the program runs.
    static QStringList runtimeControlNames();

signals:
    // Every key press inside the window, before the control that has the focus sees it.
    // A handler sets handled to keep the key from the control.
    void keyPreview(QKeyEvent* event, bool& handled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void toggleTools();
    void toggleRefresh();

    std::unique_ptr<Shell> shell_;
    QWidget* mainPanel_;
    QTabWidget* pages_;
    TopMenuPanel* topMenu_;
    ToolsPanel* tools_;
    RefreshPanel* refresh_;
};

} // namespace zorvex
