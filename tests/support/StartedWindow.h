#pragma once

#include "league/LeagueSession.h"
#include "program/MainWindow.h"
#include "app/Notifier.h"
#include "support/HandFixture.h"

#include <QDate>
#include <QtGlobal>
#include <QString>
#include <memory>

namespace zorvex::testviews {

// The main window started offscreen on the hand-made league (season 2007-08 selected, working
// date 2008-01-09), with a notifier that records its messages and answers questions as queued.
class StartedWindow {
public:
    StartedWindow();
    ~StartedWindow();

    // Changes the league file before the start (a settings field, for instance).
    void execute(const QString& jetText);
    // Runs the start-up, makes every tab and shows the window; false when the start-up failed.
    bool start();
    // Opens a detail window of the kind (profile, box score) for the key as a command: its
    // slot, or -1 when the command failed.
    int openDetailWindow(int kind, qint64 key);

    HandFixture& fixture() { return *fixture_; }
    MainWindow& window() { return *window_; }
    Shell& shell() { return window_->shell(); }
    LeagueSession& session() { return *session_; }
    RecordingNotifier& notifier() { return *notifier_; }

    // The window's control of that name and type; ends the test program when there is none.
    // A control of a tab not made yet is looked for again once every tab is made, as a scripted
    // run does.
    template <typename T>
    T* control(const char* name) const
    {
        T* found = window_->findChild<T*>(QString::fromLatin1(name));
        if (!found && window_->buildAllPages()) found = window_->findChild<T*>(QString::fromLatin1(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }

private:
    std::unique_ptr<HandFixture> fixture_;
    std::unique_ptr<LeagueSession> session_;
    std::unique_ptr<RecordingNotifier> notifier_;
    std::unique_ptr<MainWindow> window_;
};

} // namespace zorvex::testviews
