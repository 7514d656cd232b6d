/*
 * Runs a parsed script against the live main window, one action per turn of the event loop.
 * prepare parses every line and checks each named control up front, building tab pages as needed,
 * so a bad script stops before anything is done. start then drives step from a single-shot timer.
 * Each step performs one action on its control and prints any results, plus the notifier's
 * recorded messages, to the output stream. The first failure prints its error and exits the
 * application with code 1; reaching the end exits with 0.
 */
#include "automation/ScriptRunner.h"

#include "program/MainWindow.h"
#include "app/Notifier.h"
#include "automation/WidgetDriver.h"
#include "automation/WidgetTexts.h"
#include "grid/GridSnapshot.h"
#include "grid/ResultSetModel.h"
#include "grid/TitleButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <ctime>

namespace zorvex {

namespace {

// Controls that the views make while the program runs (title buttons, detail windows...):
// a script may name them before they exist.
bool isRuntimeName(const QString& name)
{
    // Each pattern is compiled as a regular expression and matched unanchored, so it matches
    // anywhere in the name unless the pattern carries its own anchors.
    for (const QString& pattern : MainWindow::runtimeControlNames())
        if (QRegularExpression(pattern).match(name).hasMatch()) return true;
    return false;
}

// Lists the same eight verbs that ScriptAction::parse reads without a control name; every other
// verb is looked up by its target.
bool needsTarget(ScriptAction::Verb verb)
{
    using V = ScriptAction::Verb;
    return verb != V::Windows && verb != V::Answer && verb != V::Shot && verb != V::Wait && verb != V::Resize &&
           verb != V::Texts && verb != V::Echo && verb != V::Cpu;
}

// Printed as upper-case #RRGGBB, e.g. #FF0000 for pure red; any alpha is dropped.
QString colorName(const QVariant& v) { return v.value<QColor>().name(QColor::HexRgb).toUpper(); }

// The processor time the program has spent so far, every thread, user and system.
double processCpuMs()
{
    // Seconds and nanoseconds are folded into milliseconds, e.g. 2 s and 500000 ns give 2000.5.
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return double(spent.tv_sec) * 1000.0 + double(spent.tv_nsec) / 1e6;
}

} // namespace

ScriptRunner::ScriptRunner(MainWindow& window, RecordingNotifier& notifier, QTextStream& out, QTextStream& err)
    : window_(window), notifier_(notifier), out_(out), err_(err)
{
    // Single-shot: each step re-arms the timer itself, so stopping it ends the chain.
    nextStep_.setSingleShot(true);
    connect(&nextStep_, &QTimer::timeout, this, &ScriptRunner::step);
}

bool ScriptRunner::prepare(const QStringList& lines)
{
    // A failed prepare leaves actions_ holding only the lines before the bad one.
    actions_.clear();
    for (const QString& line : lines) {
        QString error;
        const auto action = ScriptAction::parse(line, error);
        if (!action) {
            err_ << "zorvex: bad action " << error << '\n';
            err_.flush();
            return false;
        }
        // A name passes when the control exists now, possibly after building later pages, or when
        // it matches a pattern of controls made at run time; the latter are looked up again when
        // performed.
        if (needsTarget(action->verb) && !findControl(action->target) && !isRuntimeName(action->target)) {
            err_ << "zorvex: " << action->source << ": no control named " << action->target << '\n';
            err_.flush();
            return false;
        }
        actions_ << *action;
    }
    return true;
}

QObject* ScriptRunner::findControl(const QString& name)
{
    QObject* found = WidgetDriver::find(name);
    // The tabs are made when first shown: a control of one not shown yet is there once it is
    // made. They are made in their order until one holds it.
    while (!found && window_.buildNextPage()) found = WidgetDriver::find(name);
    return found;
}

void ScriptRunner::start()
{
    // Messages the notifier recorded before the script are printed ahead of any action's output.
    next_ = 0;
    flushMessages();
    // Zero delay: the first action runs once the event loop is running, not inside start.
    nextStep_.start(0);
}

void ScriptRunner::finish(int code)
{
    // Stopping the timer keeps a queued step from firing while the application winds down with
    // this code.
    exitCode_ = code;
    nextStep_.stop();
    flushMessages();
    out_.flush();
    err_.flush();
    QCoreApplication::exit(code);
}

void ScriptRunner::flushMessages()
{
    // Each message line the notifier hands over is printed on a line of its own.
    for (const QString& line : notifier_.takeLines()) out_ << line << '\n';
    out_.flush();
}

void ScriptRunner::step()
{
    // Past the last action: the script succeeded, exit code 0.
    if (next_ >= actions_.size()) {
        finish(0);
        return;
    }
    // Copied, with next_ advanced first, so a step that runs inside a modal window's loop moves on
    // to the following action.
    const ScriptAction action = actions_[next_++];
    // The next step is queued before this one runs: an action that opens a modal window
    // returns only when it closes, and the actions after it run inside that window's loop.
    nextStep_.start(action.verb == ScriptAction::Verb::Wait ? action.milliseconds : 0);
    QString error;
    const bool ok = perform(action, error);
    flushMessages();
    if (!ok) {
        // The next step, already queued, is cancelled, so no action after a failed one runs.
        nextStep_.stop();
        err_ << "zorvex: " << action.source << ": " << error << '\n';
        finish(1);
    }
}

bool ScriptRunner::perform(const ScriptAction& a, QString& error)
{
    using V = ScriptAction::Verb;
    // Looked up again here, since a control made at run time may have appeared after prepare.
    QObject* target = nullptr;
    if (needsTarget(a.verb)) {
        target = findControl(a.target);
        if (!target) {
            error = QStringLiteral("no control named %1").arg(a.target);
            return false;
        }
    }
    // Null when the target is not a table view; only the verbs that call needGrid require one.
    auto* grid = qobject_cast<QTableView*>(target);
    auto needGrid = [&] {
        if (!grid) error = QStringLiteral("%1 is not a grid").arg(a.target);
        return grid != nullptr;
    };
    switch (a.verb) {
    case V::Click:
        return click(target, a, error);
    case V::DblClick:
    case V::Cell: {
        // A grid's cell, or a line of a list.
        auto* view = qobject_cast<QAbstractItemView*>(target);
        if (!view) {
            error = QStringLiteral("%1 is not a grid or a list").arg(a.target);
            return false;
        }
        // Cell clicks once at the given column; DblClick always uses column 0 and double-clicks.
        if (!WidgetDriver::clickCell(view, a.index, a.verb == V::Cell ? a.column : 0, a.verb == V::DblClick)) {
            error = QStringLiteral("no cell %1 in %2").arg(a.text, a.target);
            return false;
        }
        return true;
    }
    case V::Title:
        return needGrid() && title(grid, a.text, error);
    case V::Select:
        return select(target, a, error);
    case V::Type:
        return type(target, a, error);
    case V::Key: {
        auto* widget = qobject_cast<QWidget*>(target);
        if (!widget || !WidgetDriver::pressKey(widget, a.text)) {
            error = QStringLiteral("cannot press %1 on %2").arg(a.text, a.target);
            return false;
        }
        return true;
    }
    case V::Check:
        return check(target, a, error);
    case V::Tab: {
        auto* tabs = qobject_cast<QTabWidget*>(target);
        // Only the upper bound is checked here, because parse already refused a negative index.
        if (!tabs || a.index >= tabs->count()) {
            error = QStringLiteral("%1 has no tab %2").arg(a.target, a.text);
            return false;
        }
        tabs->setCurrentIndex(a.index);
        return true;
    }
    case V::Dump:
        return dump(target, error);
    case V::Marks:
        return needGrid() && marks(grid);
    case V::Windows:
        // Without a window lister set, windows prints nothing and still succeeds.
        if (windowLister_)
            for (const QString& line : windowLister_()) out_ << line << '\n';
        return true;
    case V::Texts:
        for (const QString& line : WidgetTexts::ofShownWindows()) out_ << line << '\n';
        return true;
    case V::Echo:
        out_ << a.text << '\n';
        return true;
    case V::Cpu:
        // The processor time the program has spent so far (every thread, user and system): two
        // readings around a step give the step's own work.
        out_ << "cpu\t" << QString::number(processCpuMs(), 'f', 3) << '\n';
        return true;
    case V::Geometry: {
        auto* widget = qobject_cast<QWidget*>(target);
        if (!widget) {
            error = QStringLiteral("%1 is not a control").arg(a.target);
            return false;
        }
        // geometry() is relative to the parent widget, or to the screen for a top-level window;
        // the fields are tab-separated.
        const QRect g = widget->geometry();
        out_ << a.target << '\t' << g.x() << '\t' << g.y() << '\t' << g.width() << '\t' << g.height() << '\n';
        return true;
    }
    case V::Answer:
        // The answer is handed to the recording notifier; this action itself shows nothing.
        notifier_.queueAnswer(a.on);
        return true;
    case V::Shot: {
        // A modal window, when one is up, is what gets pictured, otherwise the main window; the
        // image format follows the file name's extension.
        QWidget* shown = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &window_;
        if (!shown->grab().save(a.text)) {
            error = QStringLiteral("cannot write %1").arg(a.text);
            return false;
        }
        return true;
    }
    // The delay was already given to the timer in step, so there is nothing left to do.
    case V::Wait:
        return true;
    case V::Resize:
        // The window's inside takes the size (as a user drags its corner); its layout follows.
        window_.resize(a.width, a.height);
        // Delivers the posted resize and layout events now, so the next action sees the new
        // geometry.
        QApplication::sendPostedEvents();
        return true;
    }
    return true;
}

bool ScriptRunner::click(QObject* target, const ScriptAction& a, QString& error)
{
    // A disabled button is reported as an error, since click() on it would do nothing.
    if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        if (!button->isEnabled()) {
            error = QStringLiteral("%1 is disabled").arg(a.target);
            return false;
        }
        button->click();
        return true;
    }
    // Reached only when the target is not a QAbstractButton, so the title button's own click() is
    // used.
    if (auto* titleButton = qobject_cast<TitleButton*>(target)) {
        titleButton->click();
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(target);
    if (!widget) {
        error = QStringLiteral("%1 cannot be clicked").arg(a.target);
        return false;
    }
    if (a.text.isEmpty()) {
        // With no text, a mouse click lands at the widget's centre.
        WidgetDriver::click(widget, widget->rect().center());
        return true;
    }
    // An item by its text: a cell of a view, or a child control showing that text.
    if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
        QAbstractItemModel* model = view->model();
        // Rows first, then columns, so the first matching cell in reading order wins, with texts
        // compared trimmed; with no match, the child controls below are searched too.
        for (int r = 0; model && r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                if (model->index(r, c).data().toString().trimmed() == a.text)
                    return WidgetDriver::clickCell(view, r, c, false);
    }
    // findChildren searches all descendants; hidden ones and those without a text property are
    // skipped, and the first match wins.
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        const QVariant text = child->property("text");
        if (child->isVisible() && text.isValid() && text.toString().trimmed() == a.text) {
            if (auto* button = qobject_cast<QAbstractButton*>(child)) button->click();
            else WidgetDriver::click(child, child->rect().center());
            return true;
        }
    }
    error = QStringLiteral("%1 shows no \"%2\"").arg(a.target, a.text);
    return false;
}

bool ScriptRunner::select(QObject* target, const ScriptAction& a, QString& error)
{
    if (auto* box = qobject_cast<QComboBox*>(target)) {
        // An item by the text shown or by the value it stands for (a season by its stored name).
        int index = a.index >= 0 ? a.index : box->findText(a.text);
        if (index < 0 && a.index < 0) index = box->findData(a.text);
        if (index < 0 || index >= box->count()) {
            error = QStringLiteral("%1 has no item %2").arg(a.target, a.text);
            return false;
        }
        if (!box->isEnabled()) {
            error = QStringLiteral("%1 is disabled").arg(a.target);
            return false;
        }
        box->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which Qt sends only for user picks, so it
        // is emitted here for their handlers to run.
        emit box->activated(index);
        return true;
    }
    if (auto* list = qobject_cast<QListWidget*>(target)) {
        int index = a.index;
        if (index < 0)
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->text() == a.text) index = i;
        if (index < 0 || index >= list->count()) {
            error = QStringLiteral("%1 has no item %2").arg(a.target, a.text);
            return false;
        }
        list->setCurrentRow(index);
        // itemClicked is emitted by hand, as a mouse click would emit it, after the row is set.
        emit list->itemClicked(list->item(index));
        return true;
    }
    error = QStringLiteral("%1 is not a list").arg(a.target);
    return false;
}

bool ScriptRunner::type(QObject* target, const ScriptAction& a, QString& error)
{
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        // setText does not emit textEdited, which handlers of user typing listen to, so it is
        // emitted here.
        edit->setText(a.text);
        emit edit->textEdited(a.text);
        return true;
    }
    // QSpinBox is tried before QDoubleSpinBox; setValue clamps the value to the box's range.
    if (auto* spin = qobject_cast<QSpinBox*>(target)) {
        bool ok = false;
        const int value = a.text.toInt(&ok);
        if (!ok) {
            error = QStringLiteral("%1 takes a whole number").arg(a.target);
            return false;
        }
        spin->setValue(value);
        return true;
    }
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(target)) {
        bool ok = false;
        const double value = a.text.toDouble(&ok);
        if (!ok) {
            error = QStringLiteral("%1 takes a number").arg(a.target);
            return false;
        }
        spin->setValue(value);
        return true;
    }
    if (auto* date = qobject_cast<QDateEdit*>(target)) {
        // Only the ISO form YYYY-MM-DD is accepted.
        const QDate d = QDate::fromString(a.text, Qt::ISODate);
        if (!d.isValid()) {
            error = QStringLiteral("%1 takes a date YYYY-MM-DD").arg(a.target);
            return false;
        }
        date->setDate(d);
        return true;
    }
    error = QStringLiteral("%1 is not an edit").arg(a.target);
    return false;
}

bool ScriptRunner::check(QObject* target, const ScriptAction& a, QString& error)
{
    auto* button = qobject_cast<QAbstractButton*>(target);
    if (!button || !button->isCheckable()) {
        error = QStringLiteral("%1 is not a check box or radio button").arg(a.target);
        return false;
    }
    // A click is used so the button's own handlers run; a radio button that is already on is not
    // switched off by a click, and the second check reports that.
    if (button->isChecked() != a.on) button->click();
    if (button->isChecked() != a.on) {
        error = QStringLiteral("%1 cannot be switched %2").arg(a.target, a.text);
        return false;
    }
    return true;
}

bool ScriptRunner::dump(QObject* target, QString& error)
{
    // A grid prints as tab-separated text; combo boxes and lists print every item, with * before
    // the current one.
    if (auto* grid = qobject_cast<QTableView*>(target)) {
        out_ << GridSnapshot::of(grid).toTsv();
        return true;
    }
    if (auto* box = qobject_cast<QComboBox*>(target)) {
        for (int i = 0; i < box->count(); ++i)
            out_ << (i == box->currentIndex() ? "*" : "") << box->itemText(i) << '\n';
        return true;
    }
    if (auto* list = qobject_cast<QListWidget*>(target)) {
        for (int i = 0; i < list->count(); ++i)
            out_ << (i == list->currentRow() ? "*" : "") << list->item(i)->text() << '\n';
        return true;
    }
    if (auto* bar = qobject_cast<QProgressBar*>(target)) {
        out_ << bar->value() << "%\n";
        return true;
    }
    // Any spin box or date edit prints its shown text; otherwise any object with a text property
    // prints that.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(target)) {
        out_ << spin->text() << '\n';
        return true;
    }
    const QVariant text = target->property("text");
    if (text.isValid()) {
        out_ << text.toString() << '\n';
        return true;
    }
    error = QStringLiteral("%1 shows nothing to print").arg(target->objectName());
    return false;
}

bool ScriptRunner::marks(QTableView* grid)
{
    // The snapshot gives the shown columns, in their order, with their titles; each row prints
    // only the cells that differ from the plain look.
    const GridSnapshot snapshot = GridSnapshot::of(grid, {});
    auto* model = qobject_cast<ResultSetModel*>(grid->model());
    QAbstractItemModel* m = grid->model();
    if (!m) return true;
    const QFont plainFont = grid->font();
    const QColor plainText = grid->palette().color(QPalette::Text);
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int i = 0; i < snapshot.columns.size(); ++i) {
            const int c = snapshot.columns[i];
            const QModelIndex index = m->index(r, c);
            QStringList marks;
            // The column's own paint (marker, sorted column) is not a mark of the row.
            const QColor plainBackground = model ? model->columnColor(c) : QColor(Qt::white);
            const QVariant bg = index.data(Qt::BackgroundRole);
            if (bg.isValid() && bg.value<QBrush>().color() != plainBackground)
                marks << QStringLiteral("bg ") + colorName(bg.value<QBrush>().color());
            const QVariant font = index.data(Qt::FontRole);
            // Boldness is reported only when it differs from the grid's font, e.g. a bold cell in
            // a plain grid prints "bold".
            if (font.isValid() && font.value<QFont>().bold() != plainFont.bold())
                marks << (font.value<QFont>().bold() ? QStringLiteral("bold") : QStringLiteral("not bold"));
            const QVariant fg = index.data(Qt::ForegroundRole);
            if (fg.isValid() && fg.value<QBrush>().color() != plainText)
                marks << QStringLiteral("fg ") + colorName(fg.value<QBrush>().color());
            if (!marks.isEmpty()) cells << snapshot.titles[i] + QStringLiteral(": ") + marks.join(QStringLiteral(", "));
        }
        // Rows with no marked cell print nothing; row numbers are model rows, counted from 0.
        if (!cells.isEmpty()) out_ << r << '\t' << cells.join(QLatin1Char('\t')) << '\n';
    }
    return true;
}

bool ScriptRunner::title(QTableView* grid, const QString& caption, QString& error)
{
    for (TitleButton* button : grid->findChildren<TitleButton*>()) {
        // Only a title button whose object name starts with Gt, whose caption matches exactly and
        // whose x is above -1000 is clicked; the first such button wins.
        if (button->objectName().startsWith(QLatin1String("Gt")) && button->text() == caption && button->x() > -1000) {
            button->click();
            return true;
        }
    }
    error = QStringLiteral("%1 has no title %2").arg(grid->objectName(), caption);
    return false;
}

} // namespace zorvex
