// The fantasy team store and the team views on the hand-made league (season 2007-08): the
// roster lists (reserve mark, order), load, add, save and delete with their questions, the
// comparison lists, the rating of a roster with its summary row, the notebook. Save keeps to
// the team the list came from, whatever the chooser shows, and a list without a team asks for
// a name.
#include "app/Shell.h"
#include "program/TopMenuPanel.h"
#include "data/LeagueDatabase.h"
#include "models/FantasyRosterLines.h"
#include "grid/GridPresenter.h"
#include "grid/GridView.h"
#include "grid/ResultSetModel.h"
#include "grid/TitleButton.h"
#include "support/StartedWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>
#include <sqlite3.h>

using namespace zorvex;
using zorvex::testviews::StartedWindow;
namespace Lines = zorvex::FantasyRosterLines;

// A new window is started for each test slot. Helpers at the top drive the controls the way a user
// would and read the fan table straight from the database to check what was stored.
class FantasyTeamsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<StartedWindow> w;

    // Delegates the lookup to StartedWindow::control, so all name lookups go through the window
    // wrapper.
    template <typename T>
    T* find(const char* name) const
    {
        return w->control<T>(name);
    }
    QListWidget* list(const char* name) const { return find<QListWidget>(name); }
    // Item texts of the named list widget in display order. Many checks compare these whole
    // strings, padding included.
    QStringList lines(const char* name) const
    {
        QStringList out;
        for (int i = 0; i < list(name)->count(); ++i) out << list(name)->item(i)->text();
        return out;
    }
    QStringList items(const char* combo) const
    {
        QStringList out;
        for (int i = 0; i < find<QComboBox>(combo)->count(); ++i) out << find<QComboBox>(combo)->itemText(i);
        return out;
    }
    void click(const char* name) const { find<QPushButton>(name)->click(); }
    // If the text is absent, findText gives -1 and the box ends with no selection. The activated
    // signal is emitted by hand because QComboBox emits it only for user interaction, not after
    // setCurrentIndex.
    void choose(const char* combo, const QString& text) const
    {
        auto* box = find<QComboBox>(combo);
        box->setCurrentIndex(box->findText(text));
        emit box->activated(box->currentIndex());
    }
    // Makes the row current before emitting itemDoubleClicked, so the current row and the item
    // passed to the handler are the same.
    void doubleClick(const char* name, int row) const
    {
        QListWidget* l = list(name);
        l->setCurrentRow(row);
        emit l->itemDoubleClicked(l->item(row));
    }
    // QTest::keyClick sends a press and a release to the list widget after the row has been made
    // current, so Up and Down act on that row.
    void key(const char* name, int row, Qt::Key key) const
    {
        list(name)->setCurrentRow(row);
        QTest::keyClick(list(name), key);
    }
    std::shared_ptr<ResultSet> rows(const char* grid) const
    {
        return GridView::model(find<QTableView>(grid))->resultSet();
    }
    QStringList stored(const QString& team) const
    {
        // The team name is put into the SQL text with each apostrophe doubled, so "[NBA] O'Brien
        // Fans" is matched as 'O''Brien'. QString(team) makes the copy that replace changes.
        const ResultSet rs = w->session().database().read().query(
            QStringList{"Select TPlayer, TPOS from fan", "Where TName = '" + QString(team).replace("'", "''") + "'"});
        QStringList out;
        // Joins the player id and the position mark, so a reserve row reads "201b" and a plain row
        // reads "201".
        for (int r = 0; r < rs.rowCount(); ++r) out << rs.value(r, 0).toString() + rs.value(r, 1).toString();
        return out;
    }
    // Every fan row, "TName|TPlayer|TPOS", in stored order.
    QStringList fanRows() const
    {
        const ResultSet rs = w->session().database().read().query(QString("Select TName, TPlayer, TPOS from fan"));
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r)
            out << rs.value(r, 0).toString() + "|" + rs.value(r, 1).toString() + "|" + rs.value(r, 2).toString();
        return out;
    }
    // Matching on team + "|" keeps a team whose name only begins with the given one, since the
    // separator must follow right after the name.
    static QStringList withoutTeam(const QStringList& rows, const QString& team)
    {
        QStringList out;
        for (const QString& row : rows)
            if (!row.startsWith(team + "|")) out << row;
        return out;
    }
    // The exact line the notifier records when Save first asks for confirmation, QUESTION prefix
    // included.
    static QString saveQuestion(const QString& team)
    {
        return "QUESTION: Save: Really?\n\nКоманда \"" + team +
               "\" будет удалена и записана заново такой, как её показывает список.";
    }
    // The second confirmation that Save and Delete raise before a team's rows are removed.
    static QString deleteQuestion(const QString& team)
    {
        return "QUESTION: Delete(or Save): Really?\n\nКоманда \"" + team + "\" будет удалена.";
    }
    // Button1121 loads into ListBox7 the team that MTCB shows, and it names the list after that
    // team in Label80.
    void loadDreamTeam() const
    {
        choose("MTCB", "[NBA] Dream Team");
        click("Button1121");
    }

private slots:
    // Stops the test when the window fails to start, since every check needs the loaded league.
    void init()
    {
        w = std::make_unique<StartedWindow>();
        QVERIFY(w->start());
    }
    void cleanup() { w.reset(); }

    void startStateAndLeagueTeamPlayers()
    {
        QCOMPARE(find<QLabel>("Label80")->text(), QString("..."));
        QCOMPARE(find<QLabel>("sLabel9")->text(), QString("..."));
        QCOMPARE(find<QLabel>("sLabel4")->text(), QString("..."));
        QVERIFY(find<QRadioButton>("sRadioButton2")->isChecked());
        // The second chooser MTCB3 lists the same teams as MTCB, in the same order.
        QCOMPARE(items("MTCB"), QStringList({"[NBA] Dream Team", "[NBA] O'Brien Fans"}));
        QCOMPARE(items("MTCB3"), items("MTCB"));
        QCOMPARE(find<QLineEdit>("sEdit4")->maxLength(), 7);
        QCOMPARE(find<QLineEdit>("Edit9")->maxLength(), 21);
        QCOMPARE(find<QLineEdit>("sEdit6")->text(), QString("["));
        QCOMPARE(find<QLineEdit>("sEdit5")->text(), QString("]"));
        QVERIFY(find<QCheckBox>("PRCB")->isEnabled() == false);
        QVERIFY(find<QCheckBox>("PR3")->isEnabled() == false);
        // The season reload listed the first team's players.
        QCOMPARE(lines("ListBox6").first(), Lines::leagueLine("A.Archer", 101));
        QCOMPARE(list("ListBox6")->currentRow(), 0);

        // Choosing a league team in FanCB refills ListBox6 with that team's players. A double
        // click copies one into the roster list ListBox7.
        choose("FanCB", "O'Brien City");
        QCOMPARE(lines("ListBox6"), QStringList({Lines::leagueLine("E.Evans", 202), Lines::leagueLine("D.O'Dell", 201)}));
        doubleClick("ListBox6", 1);
        QCOMPARE(lines("ListBox7"), QStringList({"D.O'Dell (O'Brien City)" + QString(56, ' ') + "_!201!_"}));

        // The same row is double-clicked twice with the active-list radio switched in between.
        // Ford therefore lands first in sListBox2 and then in sListBox3.
        choose("sComboBox1", "Denver");
        doubleClick("sListBox1", 0);
        find<QRadioButton>("sRadioButton3")->setChecked(true);
        doubleClick("sListBox1", 0);
        QCOMPARE(lines("sListBox2"), QStringList({"F.Ford (Denver)" + QString(63, ' ') + "_!301!_"}));
        QCOMPARE(lines("sListBox3"), lines("sListBox2"));
    }

    void reserveMarkAndOrder()
    {
        // Dan O'Dell is stored with the reserve mark "b", so loadedLine is asked for his line with
        // the reserve flag set.
        loadDreamTeam();
        QCOMPARE(find<QLabel>("Label80")->text(), QString("[NBA] Dream Team"));
        const QStringList loaded = lines("ListBox7");
        QCOMPARE(loaded, QStringList({Lines::loadedLine("Adam Archer", "Boston", 101, false),
                                      Lines::loadedLine("Dan O'Dell", "O'Brien City", 201, true),
                                      Lines::loadedLine("Ivan Irons", "Utah", 401, false)}));
        // A double click toggles the "[b] - " reserve prefix. The second double click on row 0
        // takes it off Archer again, and the one on row 1 takes it off O'Dell.
        doubleClick("ListBox7", 0);
        QVERIFY(lines("ListBox7")[0].startsWith("[b] - Adam Archer (Boston)"));
        doubleClick("ListBox7", 0);
        doubleClick("ListBox7", 1);
        QCOMPARE(lines("ListBox7")[0], loaded[0]);
        // QString(64, ' ').left(58) is 58 spaces, the padding an unmarked O'Dell line gets before
        // its id tag.
        QCOMPARE(lines("ListBox7")[1], "Dan O'Dell (O'Brien City)" + QString(58 + 6, ' ').left(58) + "_!201!_");

        // Up on the first and Down on the last change nothing.
        const QStringList before = lines("ListBox7");
        key("ListBox7", 0, Qt::Key_Up);
        key("ListBox7", 2, Qt::Key_Down);
        QCOMPARE(lines("ListBox7"), before);
        // Up moves the line, which stays selected.
        key("ListBox7", 2, Qt::Key_Up);
        QCOMPARE(lines("ListBox7"), QStringList({before[0], before[2], before[1]}));
        QCOMPARE(list("ListBox7")->currentRow(), 1);
        key("ListBox7", 0, Qt::Key_Down);
        QCOMPARE(lines("ListBox7"), QStringList({before[2], before[0], before[1]}));

        // Save (both questions yes) replaces the team; a Load shows the saved order.
        click("Button41255");
        QCOMPARE(w->notifier().takeLines(),
                 QStringList({saveQuestion("[NBA] Dream Team"), deleteQuestion("[NBA] Dream Team")}));
        QCOMPARE(stored("[NBA] Dream Team"), QStringList({"401", "101", "201"}));
        // Clearing the list first makes the next load show only what the store returns.
        list("ListBox7")->clear();
        loadDreamTeam();
        QCOMPARE(lines("ListBox7")[0], Lines::loadedLine("Ivan Irons", "Utah", 401, false));
        QCOMPARE(lines("ListBox7")[2], Lines::loadedLine("Dan O'Dell", "O'Brien City", 201, false));

        // The list buttons.
        list("ListBox7")->setCurrentRow(0);
        // Button2128 removes the current line and Button1124 empties the list.
        click("Button2128");
        QCOMPARE(list("ListBox7")->count(), 2);
        click("Button1124");
        QCOMPARE(list("ListBox7")->count(), 0);
    }

    void addDuplicateAndDelete()
    {
        loadDreamTeam();
        // The stored name is built from the tag in sEdit4 between the brackets held in sEdit6 and
        // sEdit5, then the name: "[O'K] Bob's Five". Apostrophes in both parts must survive the
        // round trip.
        find<QLineEdit>("sEdit4")->setText("O'K");
        find<QLineEdit>("Edit9")->setText("Bob's Five");
        click("Button1150");
        const QString name = "[O'K] Bob's Five";
        QCOMPARE(find<QLabel>("Label80")->text(), name);
        QCOMPARE(find<QComboBox>("MTCB")->currentText(), name);
        QCOMPARE(find<QComboBox>("MTCB3")->currentText(), name);
        // The new team takes the list as it was loaded, reserve mark included, so O'Dell is stored
        // as "201b".
        QCOMPARE(stored(name), QStringList({"101", "201b", "401"}));
        QVERIFY(w->notifier().lines().isEmpty());

        // The same name again: the message, nothing stored twice.
        click("Button1150");
        QCOMPARE(w->notifier().takeLines(), QStringList({"MESSAGE: Такая команда уже существует!"}));
        QCOMPARE(stored(name).size(), 3);

        // An empty name stores nothing, silently; the choosers then choose nothing.
        find<QLineEdit>("Edit9")->clear();
        click("Button1150");
        QVERIFY(w->notifier().lines().isEmpty());
        QCOMPARE(find<QComboBox>("MTCB")->currentIndex(), find<QComboBox>("MTCB")->findText(name));

        // Delete: "No" keeps the team, "Yes" takes it away and the first entry is chosen.
        choose("MTCB", name);
        // The queued false answers only the first delete question. The next click finds no answer
        // queued and goes through, which is why both clicks record the same question.
        w->notifier().queueAnswer(false);
        click("Button1134");
        QCOMPARE(stored(name).size(), 3);
        click("Button1134");
        QCOMPARE(w->notifier().takeLines(), QStringList({deleteQuestion(name), deleteQuestion(name)}));
        QVERIFY(stored(name).isEmpty());
        QVERIFY(!items("MTCB3").contains(name));
        // Once the team is gone, MTCB falls back to its first entry.
        QCOMPARE(find<QComboBox>("MTCB")->currentIndex(), 0);
    }

    void apostropheTeamRoundTripsThroughTheComparisonList()
    {
        choose("MTCB3", "[NBA] O'Brien Fans");
        find<QRadioButton>("sRadioButton3")->setChecked(true);
        // sButton3 loads the chosen team into the list that the radio buttons mark as active, here
        // sListBox3, and sets its caption sLabel4.
        click("sButton3");
        QCOMPARE(find<QLabel>("sLabel4")->text(), QString("[NBA] O'Brien Fans"));
        QCOMPARE(lines("sListBox3"), QStringList({Lines::loadedLine("Eric Evans", "O'Brien City", 202, false)}));
        choose("sComboBox1", "Boston");
        doubleClick("sListBox1", 0);
        // Saving the comparison list rewrites the O'Brien Fans team in list order. Evans stays
        // first and the Boston player added by the double click follows.
        click("sButton9");
        QCOMPARE(stored("[NBA] O'Brien Fans"), QStringList({"202", "101"}));
        QCOMPARE(find<QComboBox>("MTCB")->currentText(), QString("[NBA] O'Brien Fans"));

        // A click into list 1 makes it active; saving it empty stores and deletes nothing.
        QTest::mouseClick(list("sListBox2")->viewport(), Qt::LeftButton, {}, QPoint(20, 100));
        QVERIFY(find<QRadioButton>("sRadioButton2")->isChecked());
        // Row counts of the whole fan table before and after show that saving the empty list
        // removes nothing and adds nothing.
        const int rowsBefore = int(w->session().database().read().countRows(QString("Select * from fan")));
        click("sButton9");
        QCOMPARE(int(w->session().database().read().countRows(QString("Select * from fan"))), rowsBefore);
        QVERIFY(!items("MTCB").contains("..."));
    }

    // Save on the team statistics sub-tab. `load`: the team loaded first (none: a player is added
    // to the empty list instead); `chosen`: the team chosen in MTCB before Save; `answers`: the
    // answers to the questions ('y'/'n'); `dream`: the Dream Team's rows afterwards; `lines`:
    // what was asked and said. Every other team's rows stay as they were.
    void saveReplacesTheTeamTheListCameFrom_data()
    {
        QTest::addColumn<QString>("load");
        QTest::addColumn<bool>("clearList");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QStringList>("dream");
        QTest::addColumn<QStringList>("lines");
        const QString dream = "[NBA] Dream Team";
        // The Dream Team rows as the fixture stores them, in TName|TPlayer|TPOS form. These are
        // expected whenever the save must change nothing.
        const QStringList stored{dream + "|101|", dream + "|201|b", dream + "|401|"};
        // The loaded list with its first player (Archer, 101) taken out, which is what a completed
        // save writes back.
        const QStringList saved{dream + "|201|b", dream + "|401|"};
        QTest::newRow("loaded A, B chosen, yes twice: A is replaced, B stays")
            << dream << false << "[NBA] O'Brien Fans" << "yy" << saved
            << QStringList{saveQuestion(dream), deleteQuestion(dream)};
        QTest::newRow("loaded A, A still chosen, yes twice") << dream << false << dream << "yy" << saved
                                                             << QStringList{saveQuestion(dream), deleteQuestion(dream)};
        QTest::newRow("no to the second question keeps everything")
            << dream << false << "[NBA] O'Brien Fans" << "yn" << stored
            << QStringList{saveQuestion(dream), deleteQuestion(dream)};
        QTest::newRow("no to the first question asks nothing more")
            << dream << false << "[NBA] O'Brien Fans" << "n" << stored << QStringList{saveQuestion(dream)};
        // With no load, the roster only has a player double-clicked from the league list. Save
        // then shows the message and replaces no team, even though MTCB names one.
        QTest::newRow("a list never loaded or added has no team to replace")
            << QString() << false << dream << "yy" << stored
            << QStringList{"MESSAGE: Список не загружен ни из какой команды: загрузите команду (Load) или запишите "
                           "список под новым названием (\"Добавить\")."};
        // Loading and then emptying the list makes Save silent: no question and no change.
        QTest::newRow("an emptied list saves nothing") << dream << true << dream << "yy" << stored << QStringList{};
    }

    void saveReplacesTheTeamTheListCameFrom()
    {
        QFETCH(QString, load);
        QFETCH(bool, clearList);
        QFETCH(QString, chosen);
        QFETCH(QString, answers);
        QFETCH(QStringList, dream);
        QFETCH(QStringList, lines);
        // Snapshot of every fan row, so the last checks can prove that no team other than the
        // Dream Team changed.
        const QStringList before = fanRows();
        if (load.isEmpty()) {
            choose("FanCB", "O'Brien City");
            doubleClick("ListBox6", 0);
        } else {
            choose("MTCB", load);
            click("Button1121");
            // The list as shown: the first player taken out.
            list("ListBox7")->setCurrentRow(0);
            click("Button2128");
        }
        if (clearList) click("Button1124");
        choose("MTCB", chosen);
        // Answers are queued in the order the questions come, 'y' as true and anything else as
        // false. For "n" only one answer is queued because the second question is never asked.
        for (QChar answer : answers) w->notifier().queueAnswer(answer == 'y');
        click("Button41255");
        QCOMPARE(w->notifier().takeLines(), lines);
        // The backslashes escape the brackets and the pipe in the regular expression, so the
        // filter keeps exactly the rows whose TName is "[NBA] Dream Team".
        QCOMPARE(fanRows().filter(QRegularExpression("^\\[NBA\\] Dream Team\\|")), dream);
        QCOMPARE(withoutTeam(fanRows(), "[NBA] Dream Team"), withoutTeam(before, "[NBA] Dream Team"));
        QVERIFY(!items("MTCB").contains("..."));
        // The caption still names the team the list belongs to.
        QCOMPARE(find<QLabel>("Label80")->text(), load.isEmpty() ? QString("...") : load);
    }

    void comparisonSaveOfAListWithoutATeamAsksForItsName()
    {
        const QStringList before = fanRows();
        choose("sComboBox1", "Denver");
        doubleClick("sListBox1", 0);
        const QString ask = "ASK: Save: Этот список ещё не загружен и не записан ни под каким названием. Введите "
                            "название команды ([тег] название):";

        // Cancelled, or an empty name: nothing is stored, least of all under "...".
        click("sButton9");
        w->notifier().queueText(QString("   "));
        click("sButton9");
        QCOMPARE(w->notifier().takeLines(), QStringList({ask, ask}));
        QCOMPARE(fanRows(), before);
        QCOMPARE(find<QLabel>("sLabel9")->text(), QString("..."));

        // A name that is taken is said and not overwritten.
        w->notifier().queueText(QString("[NBA] O'Brien Fans"));
        click("sButton9");
        QCOMPARE(w->notifier().takeLines(), QStringList({ask, "MESSAGE: Такая команда уже существует!"}));
        QCOMPARE(fanRows(), before);

        // A new name stores the list under it, and names the list from then on.
        w->notifier().queueText(QString("  [Tr] Deadline Deal "));
        click("sButton9");
        QCOMPARE(w->notifier().takeLines(), QStringList({ask}));
        QCOMPARE(fanRows(), before + QStringList({"[Tr] Deadline Deal|301|"}));
        QCOMPARE(find<QLabel>("sLabel9")->text(), QString("[Tr] Deadline Deal"));
        QCOMPARE(find<QComboBox>("MTCB3")->currentText(), QString("[Tr] Deadline Deal"));
        QCOMPARE(find<QComboBox>("MTCB")->currentText(), QString("[Tr] Deadline Deal"));

        // Saved again, it replaces its own team after a question that names it.
        doubleClick("sListBox1", 0);
        click("sButton9");
        QCOMPARE(w->notifier().takeLines(), QStringList({saveQuestion("[Tr] Deadline Deal")}));
        QCOMPARE(fanRows(), before + QStringList({"[Tr] Deadline Deal|301|", "[Tr] Deadline Deal|301|"}));

        // The other list, loaded from a team, replaces that team without asking for a name.
        find<QRadioButton>("sRadioButton3")->setChecked(true);
        choose("MTCB3", "[NBA] O'Brien Fans");
        click("sButton3");
        doubleClick("sListBox1", 0);
        // Answering no to the first question leaves O'Brien Fans as it was, so only the Deadline
        // Deal rows differ from the snapshot.
        w->notifier().queueAnswer(false);
        click("sButton9");
        QCOMPARE(w->notifier().takeLines(), QStringList({saveQuestion("[NBA] O'Brien Fans")}));
        QCOMPARE(withoutTeam(fanRows(), "[Tr] Deadline Deal"), before);
    }

    void aListLoadedInOneLeagueHasNoTeamInTheNext()
    {
        // The second league is a copy of the first, with the same team names.
        QVERIFY(QDir(w->fixture().root()).mkpath("Data [WNBA]"));
        sqlite3* raw = nullptr;
        QCOMPARE(sqlite3_open(w->fixture().file().toUtf8().constData(), &raw), SQLITE_OK);
        // VACUUM INTO writes a full copy of the open database to the WNBA file path, so both
        // leagues hold the same team names.
        const QByteArray copy = "VACUUM INTO '" + LeagueDatabase::filePath(w->fixture().root(), "WNBA").toUtf8() + "'";
        const int rc = sqlite3_exec(raw, copy.constData(), nullptr, nullptr, nullptr);
        // The handle is closed before the result is checked, so a failed copy does not leave the
        // file open.
        sqlite3_close(raw);
        QCOMPARE(rc, SQLITE_OK);

        loadDreamTeam();
        list("ListBox7")->setCurrentRow(0);
        click("Button2128");
        choose("MTCB3", "[NBA] O'Brien Fans");
        click("sButton3");
        // Changing the league in the top menu must drop the team names of both lists; the two
        // captions show "..." afterwards.
        w->window().topMenu()->leagues()->setCurrentIndex(w->window().topMenu()->leagues()->findText("WNBA"));
        QCOMPARE(w->session().context().LeagueName, QString("WNBA"));
        const QStringList before = fanRows();
        QCOMPARE(find<QLabel>("Label80")->text(), QString("..."));
        QCOMPARE(find<QLabel>("sLabel9")->text(), QString("..."));

        // Neither list replaces the namesake of its team in this league.
        click("Button41255");
        click("sButton9");
        QCOMPARE(w->notifier().takeLines(),
                 QStringList({"MESSAGE: Список не загружен ни из какой команды: загрузите команду (Load) или запишите "
                              "список под новым названием (\"Добавить\").",
                              "ASK: Save: Этот список ещё не загружен и не записан ни под каким названием. Введите "
                              "название команды ([тег] название):"}));
        QCOMPARE(fanRows(), before);
    }

    void unknownPlayerLoadsAsItsOwnLine()
    {
        // Adds a player id with no row among the league's players, to show how the list and the
        // rating treat it.
        w->session().database().write().execute(QString("Insert Into fan Values('[NBA] Dream Team', 999, '')"));
        loadDreamTeam();
        QCOMPARE(lines("ListBox7").last(), QString("? (unknown player) _!999!_"));
        click("Button1120");
        QVERIFY(w->notifier().lines().isEmpty());
        // Of the four loaded rows, O'Dell drops out as a reserve and 999 as unknown, leaving two
        // rated players.
        QCOMPARE(rows("DBGridEh5")->rowCount(), 2);  // Archer and Irons: the reserve and the unknown id drop out
    }

    void teamRunSummaryAndNotebook()
    {
        // Runs before any load, so the roster is empty and the rating grid stays without rows.
        click("Button1120");  // an empty roster does nothing
        QCOMPARE(rows("DBGridEh5")->rowCount(), 0);
        loadDreamTeam();
        click("Button1120");
        QVERIFY(w->notifier().lines().isEmpty());
        auto rated = rows("DBGridEh5");
        QCOMPARE(rated->rowCount(), 2);
        auto summary = rows("DBGridEh7");
        QCOMPARE(summary->rowCount(), 1);
        QCOMPARE(summary->value(0, 0).toString(), QString("Dream Team"));
        QCOMPARE(summary->value(0, 1).toString(), QString("[NBA]"));
        // Games per player: Archer 6 and Irons 3 in the season.
        QCOMPARE(summary->value(0, 2).toString(),
                 QString::number((rated->value(0, "GMS").toDouble() + rated->value(1, "GMS").toDouble()) / 2, 'f', 1));
        GridPresenter& grids = w->shell().grids();
        QCOMPARE(grids.grid(5), find<QTableView>("DBGridEh5"));
        QCOMPARE(grids.grid(7), find<QTableView>("DBGridEh7"));
        QCOMPARE(grids.button(7, 0)->text(), QString("User Team"));
        // The summary's games column lies under the players' games column.
        auto* ratedGrid = find<QTableView>("DBGridEh5");
        auto* summaryGrid = find<QTableView>("DBGridEh7");
        // Adding each grid's x to the column's viewport position compares the columns in their
        // common parent's coordinates. Summary column 2 must start where rated column 4 does.
        QCOMPARE(summaryGrid->columnViewportPosition(2) + summaryGrid->x(),
                 ratedGrid->columnViewportPosition(4) + ratedGrid->x());

        // A click on a player lists his games.
        ratedGrid->setCurrentIndex(ratedGrid->model()->index(0, 1));
        emit ratedGrid->clicked(ratedGrid->currentIndex());
        QVERIFY(rows("DBGridEh6")->rowCount() > 0);
        QCOMPARE(grids.grid(6), find<QTableView>("DBGridEh6"));

        QVERIFY(find<QPushButton>("Button12276")->isEnabled());
        // Each click adds one notebook line, so two clicks give two lines. A double click on a
        // line removes it.
        click("Button12276");
        click("Button12276");
        QCOMPARE(list("ListBox8")->count(), 2);
        QVERIFY(lines("ListBox8")[0].startsWith("-[NBA] Dream Team_____"));
        // The PFM value is trimmed before the search, so padding in the summary field does not
        // stop the notebook line from matching.
        QVERIFY(lines("ListBox8")[0].contains("|PFM=" + summary->value(0, "PFM").toString().trimmed()));
        doubleClick("ListBox8", 0);
        QCOMPARE(list("ListBox8")->count(), 1);
    }

    void comparisonRatesBothListsAndSkipsAnEmptyOne()
    {
        choose("MTCB3", "[NBA] Dream Team");
        click("sButton3");
        find<QRadioButton>("sRadioButton3")->setChecked(true);
        choose("MTCB3", "[NBA] O'Brien Fans");
        click("sButton3");
        click("sButton2");
        // The rated grids are DBGridEh10 for list 1 (Archer and Irons) and DBGridEh12 for list 2
        // (Evans). Their summary rows are in DBGridEh13 and DBGridEh11.
        QCOMPARE(rows("DBGridEh10")->rowCount(), 2);
        QCOMPARE(rows("DBGridEh12")->rowCount(), 1);
        QCOMPARE(rows("DBGridEh13")->value(0, 0).toString(), QString("Dream Team"));
        QCOMPARE(rows("DBGridEh11")->value(0, 0).toString(), QString("O'Brien Fans"));

        // sButton6 empties list 2. The second run skips that list, so its two grids still hold the
        // earlier rows.
        click("sButton6");  // empties list 2: its grids keep what they show
        click("sButton2");
        QCOMPARE(rows("DBGridEh12")->rowCount(), 1);
        QCOMPARE(rows("DBGridEh11")->rowCount(), 1);
    }
};

QTEST_MAIN(FantasyTeamsTest)
#include "tst_fantasy_teams.moc"
