// A grid's context menu as a person uses it: "Copy" puts the selected rows on the clipboard,
// "Save as CSV..." writes the grid as shown to the file chosen in the dialog, and a file that
// cannot be written is reported in a message box. The grid has titles from its title buttons,
// a hidden column, and cells holding a comma, a double quote and a line break.
#include "data/ResultSet.h"
#include "grid/GridPresenter.h"
#include "grid/GridView.h"
#include "grid/ResultSetModel.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using namespace zorvex;

namespace {

// Acts on the menus and dialogs that open while a step of the test runs, in order: each
// action waits for the next popup or modal window of its type. Whatever is still open when
// the time runs out is closed, so that a missing window fails the test instead of hanging it.
class WindowSteps : public QObject {
public:
    template <typename Window>
    void then(std::function<void(Window*)> act)
    {
        actions_.push_back([act](QWidget* shown) {
            auto* window = qobject_cast<Window*>(shown);
            if (window) act(window);
            return window != nullptr;
        });
    }

    void start()
    {
        clock_.start();
        connect(&poll_, &QTimer::timeout, this, &WindowSteps::poll);
        poll_.start(10);
    }
    bool allDone() const { return actions_.empty(); }

private:
    void poll()
    {
        QWidget* shown = QApplication::activePopupWidget();
        if (!shown) shown = QApplication::activeModalWidget();
        if (!actions_.empty() && shown && actions_.front()(shown)) actions_.erase(actions_.begin());
        if (actions_.empty()) {
            poll_.stop();
        } else if (clock_.hasExpired(10000) && shown) {
            shown->close();
        }
    }

    std::vector<std::function<bool(QWidget*)>> actions_;
    QTimer poll_;
    QElapsedTimer clock_;
};

std::shared_ptr<ResultSet> players()
{
    auto rows = std::make_shared<ResultSet>(
        QStringList{"c1", "c2", "c3", "PTS", "Padr"},
        std::vector<std::vector<Value>>{
            {Value("Archer, Adam"), Value("Boston"), Value("say \"hi\""), Value(10.0), Value(101)},
            {Value("Blake"), Value("O'Brien City"), Value("two\nlines"), Value(25.5), Value(102)},
            {Value("Cole"), Value("Denver"), Value(""), Value(18.0), Value(103)},
        });
    rows->setDisplayFormat(3, QStringLiteral("0.0"));
    return rows;
}

void chooseFromMenu(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() != text) continue;
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
        return;
    }
    menu->close();
}

// "Save as CSV..." from the menu, then in the file dialog: goes to the folder, types the
// name and presses Save. `chosen` runs once the dialog has closed, before the file is written.
void saveAs(WindowSteps& steps, const QString& folder, const QString& name,
            const std::function<void()>& chosen = [] {})
{
    steps.then<QMenu>([](QMenu* menu) { chooseFromMenu(menu, QStringLiteral("Save as CSV...")); });
    steps.then<QFileDialog>([folder, name, chosen](QFileDialog* dialog) {
        dialog->setDirectory(folder);
        // Into the name field itself: selectFile() leaves the field alone while it has the focus.
        auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (nameField) nameField->setText(name);
        else dialog->selectFile(name);
        static_cast<QDialog*>(dialog)->accept();
        chosen();
    });
}

} // namespace

class TestGridContextMenu : public QObject {
    Q_OBJECT

public:
    // The dialogs must be Qt's own widgets, whatever desktop the test runs on.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

private slots:
    void init()
    {
        grid_ = std::make_unique<QTableView>();
        grid_->setObjectName(QStringLiteral("DBGrid1"));
        auto* model = new ResultSetModel(grid_.get());
        GridView::attach(grid_.get(), model);
        GridView::applyStyle(grid_.get(), GridStyle::playerList(24, 16));
        model->setResultSet(players());
        const int widths[] = {137, 127, 80, 42, 0};
        for (int c = 0; c < 5; ++c) GridView::setColumnWidth(grid_.get(), c, widths[c]);
        grid_->resize(600, 300);
        grid_->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid_.get()));
        // Shown sorted by points, highest first: Blake, Cole, Archer.
        presenter_.Magic(grid_.get(), 100,
                         {.scrollBarGap = true, .columnSpec = QStringLiteral("Player<<<!Team<<<!Note!PTS!xxx!"),
                          .sortTitle = QStringLiteral("PTS")});
    }

    void cleanup()
    {
        presenter_.MagicD(100);
        grid_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void copyPutsTheSelectedRowsOnTheClipboardInTheShownOrder()
    {
        // Archer (shown third) is selected before Cole (shown second).
        QItemSelectionModel* selection = grid_->selectionModel();
        selection->select(grid_->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        selection->select(grid_->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QApplication::clipboard()->setText(QStringLiteral("before"));

        WindowSteps steps;
        steps.then<QMenu>([](QMenu* menu) { chooseFromMenu(menu, QStringLiteral("Copy")); });
        openMenu(steps);
        QVERIFY(steps.allDone());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Player\tTeam\tNote\tPTS\n"
                                                                   "Cole\tDenver\t\t18.0\n"
                                                                   "Archer, Adam\tBoston\tsay \"hi\"\t10.0\n"));
    }

    void saveAsCsvWritesTheGridAsShown()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = QDir(dir.path()).absoluteFilePath(QStringLiteral("players.csv"));
        WindowSteps steps;
        saveAs(steps, dir.path(), QStringLiteral("players.csv"));
        openMenu(steps);
        QVERIFY(steps.allDone());

        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Titles from the title buttons, the hidden column left out, RFC 4180 quoting, CRLF.
        QCOMPARE(saved.readAll(), QByteArray("Player,Team,Note,PTS\r\n"
                                             "Blake,O'Brien City,\"two\nlines\",25.5\r\n"
                                             "Cole,Denver,,18.0\r\n"
                                             "\"Archer, Adam\",Boston,\"say \"\"hi\"\"\",10.0\r\n"));
    }

    void aFileThatCannotBeWrittenGivesAMessage()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The folder chosen is gone by the time the file is written (a drive taken out).
        const QString folder = QDir(dir.path()).absoluteFilePath(QStringLiteral("stick"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = QDir(folder).absoluteFilePath(QStringLiteral("players.csv"));
        QString shown;
        WindowSteps steps;
        saveAs(steps, folder, QStringLiteral("players.csv"), [folder] { QDir(folder).removeRecursively(); });
        steps.then<QMessageBox>([&shown](QMessageBox* box) {
            shown = box->text();
            box->accept();
        });
        openMenu(steps);
        QVERIFY(steps.allDone());
        QVERIFY2(shown.startsWith(QStringLiteral("Cannot write %1: ").arg(QDir::toNativeSeparators(file))),
                 qPrintable(shown));
        QVERIFY(!QFileInfo::exists(file));
    }

private:
    // A right click on the first row; the steps act on what it opens.
    void openMenu(WindowSteps& steps)
    {
        steps.start();
        const QPoint at(20, 10);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, grid_->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid_->viewport(), &click);
    }

    std::unique_ptr<QTableView> grid_;
    GridPresenter presenter_;
};

QTEST_MAIN(TestGridContextMenu)
#include "tst_grid_context_menu.moc"
