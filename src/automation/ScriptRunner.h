#pragma once

#include "automation/ScriptAction.h"

#include <QList>
#include <QObject>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <QTimer>
#include <functional>

class QTableView;
class QWidget;

namespace zorvex {

class MainWindow;
class RecordingNotifier;

// Runs the actions of a script against the started window, one at a time from the event loop
// (so that an action that opens a modal window is followed by actions inside it), printing
// what they ask for. Ends the application with 0, or 1 naming the failing action and why.
class ScriptRunner : public QObject {
    Q_OBJECT
public:
    ScriptRunner(MainWindow& window, RecordingNotifier& notifier, QTextStream& out, QTextStream& err);

    // Parses every line and checks the controls they name before anything runs; false (with
    // the reason on err) when a line is bad or names a control that cannot exist.
    bool prepare(const QStringList& lines);
    // Starts the run; the application's event loop ends when it is over.
    void start();
    int exitCode() const { return exitCode_; }

    // Lists the open detail windows and the manager's rows, for the "windows" action.
    void setWindowLister(std::function<QStringList()> lister) { windowLister_ = std::move(lister); }

private:
    void step();
    void finish(int code);
    // Runs one action; false (with the reason in error) when it fails.
    bool perform(const ScriptAction& action, QString& error);
    void flushMessages();
    // A control by its object name, in the window's tabs made or not yet made.
    QObject* findControl(const QString& name);

    bool click(QObject* target, const ScriptAction& a, QString& error);
    bool select(QObject* target, const ScriptAction& a, QString& error);
    bool type(QObject* target, const ScriptAction& a, QString& error);
    bool check(QObject* target, const ScriptAction& a, QString& error);
    bool dump(QObject* target, QString& error);
    bool marks(QTableView* grid);
    bool title(QTableView* grid, const QString& caption, QString& error);

    MainWindow& window_;
    RecordingNotifier& notifier_;
    QTextStream& out_;
    QTextStream& err_;
    QList<ScriptAction> actions_;
    QTimer nextStep_;
    int next_ = 0;
    int exitCode_ = 0;
    std::function<QStringList()> windowLister_;
};

} // namespace zorvex
