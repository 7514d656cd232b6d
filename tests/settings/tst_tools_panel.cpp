// The settings panel on the hand-made league: themes and their sliders, the grid colours a
// theme brings, what "Save" keeps for the next start, the favourite team and the addresses.
#include "app/ContrastGuard.h"
#include "league/LeagueSession.h"
#include "program/MainWindow.h"
#include "app/Shell.h"
#include "data/LeagueDatabase.h"
#include "grid/GridColors.h"
#include "grid/GridView.h"
#include "lines/LineChartView.h"
#include "charts/ChartMarks.h"
#include "playerstats/PlayerChartsPage.h"
#include "charts/ChartLook.h"
#include "settings/ColourShift.h"
#include "settings/ThemeCatalog.h"
#include "settings/ToolsPanel.h"
#include "support/StartedWindow.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>
#include <sys/stat.h>

using namespace zorvex;
using zorvex::testviews::StartedWindow;

// init() and cleanup() give each test slot a fresh started window on the hand-made league, so
// settings saved by one test do not reach the next.
class ToolsPanelTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<StartedWindow> w;

    // Finds a control by object name anywhere under the main window; qFatal ends the whole run and
    // names the control, rather than letting a renamed control turn into a null pointer later.
    template <typename T> T* control(const char* name) const
    {
        auto* found = w->window().findChild<T*>(name);
        if (!found) qFatal("no control %s", name);
        return found;
    }
    ToolsPanel* panel() const { return control<ToolsPanel>("ToolsPanel"); }
    // Reads one field of a row from the settings table through the session, trimmed of padding.
    QString setting(const QString& row, const QString& field) const { return w->session().setting(row, field).trimmed(); }

    // A second start of the program on the same league: what the settings panel shows then.
    struct NextStart {
        QString theme;
        int brightness;
        int gamma;
        QStringList addresses;
    };
    // Starts a second session and window on the same league folder while the first still lives, so
    // it sees only what the first one wrote to the league; its four address fields are SrvA1 to
    // SrvA4.
    NextStart nextStart() const
    {
        LeagueSession session(w->fixture().root());
        RecordingNotifier notifier;
        MainWindow again(session, notifier);
        if (!again.startUp(QString(), QDate(2008, 1, 9))) qFatal("second start failed");
        auto* tools = again.findChild<ToolsPanel*>("ToolsPanel");
        NextStart seen{tools->themes()->currentText(), tools->brightness()->value(), tools->gamma()->value(), {}};
        for (int i = 1; i <= 4; ++i) seen.addresses << again.findChild<QLineEdit*>(QString("SrvA%1").arg(i))->text();
        return seen;
    }

    // A grid's fixed colour is read from the Button role of its vertical header.
    static QColor fixedColour(QTableView* grid) { return grid->verticalHeader()->palette().color(QPalette::Button); }

private slots:
    void init()
    {
        w = std::make_unique<StartedWindow>();
        // A theme folder of the user's: listed after the built-in themes.
        const QDir root(w->fixture().root());
        // Amber gets a palette file and Empty none, so only Amber may join the list; both exist
        // before start(), which reads the theme folders.
        root.mkpath("Vthemes/Amber");
        root.mkpath("Vthemes/Empty");
        QFile file(root.filePath("Vthemes/Amber/Options.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Palette]\nWindow=#FFBF00\nWindowText=#000000\n");
        // Closing flushes the text before start() reads the file.
        file.close();
        QVERIFY(w->start());
    }
    void cleanup() { w.reset(); }

    void startUpAppliesTheSavedRow()
    {
        // The saved skin "Fusion" is no theme: the first is chosen; gamma 40 turns the hue by -20.
        QComboBox* themes = control<QComboBox>("ComboBox115");
        // Four entries: the three built-ins and Amber; Empty is left out.
        const QStringList names = {"BlueGauze (internal)", "Graphite (internal)", "Silver (internal)", "Amber"};
        QCOMPARE(themes->count(), names.size());
        for (int i = 0; i < names.size(); ++i) QCOMPARE(themes->itemText(i), names[i]);
        QCOMPARE(themes->currentIndex(), 0);
        QCOMPARE(themes->maxVisibleItems(), 30);
        QCOMPARE(control<QScrollBar>("sScrollBar1")->value(), 50);
        // Positions 50 and 40 give offsets 0 and 2×40−100 = −20, which the next lines check.
        QCOMPARE(control<QScrollBar>("sScrollBar2")->value(), 40);
        QCOMPARE(panel()->saturation(), 0);
        QCOMPARE(panel()->hueOffset(), -20);
        // The palette in use must be the default theme turned by hue −20 with saturation 0.
        const QPalette expected = ColourShift::shift(panel()->catalog().palette(ThemeCatalog::kDefault), 0, -20);
        QCOMPARE(QApplication::palette().color(QPalette::Window), expected.color(QPalette::Window));
        QCOMPARE(w->shell().grids().fixedColor(), QColor(0xEF, 0xEF, 0xEF));
        QCOMPARE(fixedColour(control<QTableView>("DBGrid1")), QColor(0xEF, 0xEF, 0xEF));
        QVERIFY(!control<QComboBox>("sComboBox10")->isEnabled());
        // Falling back from "Fusion" must not produce a message.
        QVERIFY(w->notifier().lines().isEmpty());
        // Starting wrote nothing.
        QCOMPARE(setting("thm", "A1"), QString("Fusion"));
    }

    // Each slider change applies at once to the application palette.
    void slidersGiveSaturationAndHueFromMinusToPlusHundred()
    {
        QScrollBar* brightness = control<QScrollBar>("sScrollBar1");
        QScrollBar* gamma = control<QScrollBar>("sScrollBar2");
        brightness->setValue(0);
        QCOMPARE(panel()->saturation(), -100);
        const QColor window = QApplication::palette().color(QPalette::Window);
        // At −100 saturation all channels are equal; comparing red with blue is enough to see
        // that.
        QCOMPARE(window.red(), window.blue());  // no colour left
        brightness->setValue(100);
        QCOMPARE(panel()->saturation(), 100);
        gamma->setValue(0);
        QCOMPARE(panel()->hueOffset(), -100);
        gamma->setValue(100);
        QCOMPARE(panel()->hueOffset(), 100);
        // The default button returns both sliders to 50, offsets 0, and the palette to the default
        // theme unshifted.
        control<QPushButton>("sButton21")->click();
        QCOMPARE(brightness->value(), 50);
        QCOMPARE(gamma->value(), 50);
        QCOMPARE(panel()->saturation(), 0);
        QCOMPARE(panel()->hueOffset(), 0);
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 panel()->catalog().palette(ThemeCatalog::kDefault).color(QPalette::Window));
    }

    void slidersShowTheirOffsetAndMoveInSteps()
    {
        QScrollBar* brightness = control<QScrollBar>("sScrollBar1");
        QScrollBar* gamma = control<QScrollBar>("sScrollBar2");
        QLabel* brightnessValue = control<QLabel>("sLabel92Value");
        QLabel* gammaValue = control<QLabel>("sLabel93Value");
        control<QPushButton>("sButton21")->click();
        QCOMPARE(brightnessValue->text(), QString("0"));
        QCOMPARE(gammaValue->text(), QString("0"));
        // From 50, a single step gives 55 (offset +10) and a page step back gives 40 (offset −20).
        brightness->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(brightness->value(), 55);
        QCOMPARE(brightnessValue->text(), QString("+10"));
        gamma->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(gamma->value(), 40);
        QCOMPARE(gammaValue->text(), QString("-20"));
        QCOMPARE(panel()->hueOffset(), -20);
        // The value stands beside its caption, clear of the "default" button.
        const QRect caption = control<QLabel>("sLabel92")->geometry();
        // The value label shares its caption's top edge, must not overlap the default button and
        // must be visible within the panel.
        QVERIFY(brightnessValue->geometry().top() == caption.top());
        QVERIFY(!brightnessValue->geometry().intersects(control<QPushButton>("sButton21")->geometry()));
        QVERIFY(brightnessValue->isVisibleTo(panel()));
    }

    void aThemeBringsBackTheGridColours()
    {
        auto* grid = control<QTableView>("DBGrid1");
        // Grid colours set by hand first, so the checks below show that choosing a theme resets
        // them.
        GridView::setFixedColor(grid, Qt::red, Qt::black);
        GridView::setBackground(grid, Qt::yellow);
        // Index 1 is Graphite, a dark theme, yet the grid keeps its light fixed colour, its white
        // cells and black text.
        control<QComboBox>("ComboBox115")->setCurrentIndex(1);
        QCOMPARE(fixedColour(grid), QColor(0xEF, 0xEF, 0xEF));
        QCOMPARE(grid->horizontalHeader()->palette().color(QPalette::Button), QColor(0xEF, 0xEF, 0xEF));
        QCOMPARE(grid->palette().color(QPalette::Base), GridColors::kWhite);
        // Dark theme, but the grid's captions and cells stay black on light.
        QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 100);
        QCOMPARE(grid->horizontalHeader()->palette().color(QPalette::ButtonText), QColor(Qt::black));
        QCOMPARE(grid->palette().color(QPalette::Text), QColor(Qt::black));
        // The folder theme is read from its palette file.
        control<QComboBox>("ComboBox115")->setCurrentText("Amber");
        // The gamma slider is still at 40, so Amber's window is its colour turned by hue −20.
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 ColourShift::shift(QColor(0xFF, 0xBF, 0x00), 0, -20));
        // The hidden button does the same for the grids alone.
        GridView::setFixedColor(grid, Qt::red, Qt::black);
        // ButtonGridColor resets the grid colours without choosing a theme.
        control<QPushButton>("ButtonGridColor")->click();
        QCOMPARE(fixedColour(grid), QColor(0xEF, 0xEF, 0xEF));
        QVERIFY(w->notifier().lines().isEmpty());
    }

    void bothChartsHaveTheLookOfTheSettingsInEveryTheme()
    {
        auto* team = control<LineChartView>("LACh");
        auto* player = control<QChartView>("PlCh");
        auto* playerPage = qobject_cast<PlayerChartsPage*>(player->parentWidget());
        QVERIFY(playerPage);
        QCOMPARE(team->marks().background(), QColor(Qt::white));
        QCOMPARE(playerPage->marks().background(), QColor(Qt::white));
        // The first two themes, one light and one dark, must leave both charts alike: background,
        // title font, one axis each way and dotted grid lines.
        for (int theme = 0; theme < 2; ++theme) {
            control<QComboBox>("ComboBox115")->setCurrentIndex(theme);
            for (QChartView* view : {static_cast<QChartView*>(team), player}) {
                QChart* chart = view->chart();
                QCOMPARE(chart->backgroundBrush().color(), QColor(0xF4, 0xF4, 0xF4));
                QCOMPARE(chart->titleFont().family(), QString("Bell MT"));
                QCOMPARE(chart->axes(Qt::Horizontal).size(), 1);
                QCOMPARE(chart->axes(Qt::Vertical).size(), 1);
                for (QAbstractAxis* axis : chart->axes()) QCOMPARE(axis->gridLinePen().style(), Qt::DotLine);
                // The title stands on a white box of its own size.
                QList<QGraphicsTextItem*> texts;
                // The title is found as the only text item in its font among the chart's children.
                for (QGraphicsItem* item : chart->childItems())
                    if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item); text && text->font().family() == "Bell MT")
                        texts << text;
                QCOMPARE(texts.size(), 1);
                QGraphicsTextItem* title = texts.first();
                QCOMPARE(title->childItems().size(), 1);
                auto* box = qgraphicsitem_cast<QGraphicsRectItem*>(title->childItems().first());
                QVERIFY(box);
                QCOMPARE(box->brush().color(), QColor(Qt::white));
                // The white box behind the title must match the title's bounding rectangle
                // exactly.
                QCOMPARE(box->rect(), title->boundingRect());
            }
        }
    }

    void aThemeWithoutSaveIsForgottenAtTheNextStart()
    {
        control<QComboBox>("ComboBox115")->setCurrentIndex(2);
        control<QScrollBar>("sScrollBar1")->setValue(10);
        // A button other than the save button is clicked, so the next start must show the default
        // theme and the slider positions loaded at startup, and the row must still say "Fusion".
        control<QPushButton>("BitBtn687658")->click();
        const NextStart seen = nextStart();
        QCOMPARE(seen.theme, QString("BlueGauze (internal)"));
        QCOMPARE(seen.brightness, 50);
        QCOMPARE(seen.gamma, 40);
        QCOMPARE(setting("thm", "A1"), QString("Fusion"));
    }

    void saveKeepsThemeSlidersAndAddresses()
    {
        // The sliders are saved as raw positions (10 and 85), not as offsets.
        control<QComboBox>("ComboBox115")->setCurrentText("Amber");
        control<QScrollBar>("sScrollBar1")->setValue(10);
        control<QScrollBar>("sScrollBar2")->setValue(85);
        // The address is saved trimmed, with its apostrophe kept, while the other three keep the
        // league's values.
        control<QLineEdit>("SrvA4")->setText("  http://127.0.0.1:9000/o'teams  ");
        control<QPushButton>("sBitBtn2")->click();
        QVERIFY(w->notifier().lines().isEmpty());
        QCOMPARE(setting("thm", "A1"), QString("Amber"));
        QCOMPARE(setting("thm", "A2"), QString("10"));
        QCOMPARE(setting("thm", "A3"), QString("85"));
        QCOMPARE(setting("srv", "A4"), QString("http://127.0.0.1:9000/o'teams"));
        QCOMPARE(setting("srv", "A1"), QString("http://127.0.0.1:8765/"));
        const NextStart seen = nextStart();
        QCOMPARE(seen.theme, QString("Amber"));
        QCOMPARE(seen.brightness, 10);
        QCOMPARE(seen.gamma, 85);
        QCOMPARE(seen.addresses,
                 QStringList({"http://127.0.0.1:8765/", "http://127.0.0.1:8765/photos/",
                              "http://127.0.0.1:8765/fantasy/", "http://127.0.0.1:9000/o'teams"}));
    }

    void theFavouriteTeamIsWrittenAtOnce()
    {
        QComboBox* favourite = control<QComboBox>("sComboBox11");
        // The favourite starts at index 1; each change writes the fteam row at once, A1 the name
        // and A2 the index.
        QCOMPARE(favourite->currentIndex(), 1);
        favourite->setCurrentIndex(0);
        QCOMPARE(setting("fteam", "A1"), favourite->itemText(0));
        QCOMPARE(setting("fteam", "A2"), QString("0"));
        favourite->setCurrentText("O'Brien City");
        QCOMPARE(setting("fteam", "A1"), QString("O'Brien City"));
        QCOMPARE(setting("fteam", "A2"), QString::number(favourite->currentIndex()));
        QVERIFY(w->notifier().lines().isEmpty());
    }

    void textStaysReadableOnAPanelPaintedByItsView()
    {
        ContrastGuard guard;
        // ContrastGuard works as an application-wide event filter; it is removed at the end so the
        // other tests run without it.
        qApp->installEventFilter(&guard);
        // A dark theme's light text reaches a panel that its view paints white.
        auto* panel = new QFrame(&w->window());
        auto* caption = new QLabel("caption", panel);
        QPalette dark = panel->palette();
        dark.setColor(QPalette::Window, QColor(0x3A, 0x3F, 0x46));
        dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        panel->setPalette(dark);
        QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(0xEE, 0xEE, 0xEE));  // readable: kept
        QPalette white = panel->palette();
        white.setColor(QPalette::Window, Qt::white);
        // Turning the window white under light text makes the guard switch the panel's window text
        // to black, and the label inside inherits it.
        panel->setPalette(white);
        QCOMPARE(panel->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(Qt::black));
        // Disabled text keeps its own colour.
        QCOMPARE(panel->palette().color(QPalette::Disabled, QPalette::WindowText),
                 dark.color(QPalette::Disabled, QPalette::WindowText));
        qApp->removeEventFilter(&guard);
    }

    void aDamagedThemeFileIsNamedAndTheDefaultShown()
    {
        QFile file(QDir(w->fixture().root()).filePath("Vthemes/Amber/Options.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file goes bad after startup, so the catalog must read it again when Amber is chosen.
        file.write("[Palette]\nWindow=sunny\n");
        file.close();
        control<QComboBox>("ComboBox115")->setCurrentText("Amber");
        // Exactly one message, and the palette is the default theme still turned by hue −20 from
        // the gamma slider.
        QCOMPARE(w->notifier().lines().size(), 1);
        QVERIFY(w->notifier().lines().first().contains("is not a colour"));
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 ColourShift::shift(panel()->catalog().palette(ThemeCatalog::kDefault), 0, -20).color(QPalette::Window));
    }

    void aSavedThemeThatCanNoLongerBeUsedIsSaidAtTheNextStart()
    {
        control<QComboBox>("ComboBox115")->setCurrentText("Amber");
        control<QPushButton>("sBitBtn2")->click();
        QCOMPARE(setting("thm", "A1"), QString("Amber"));
        // The palette file becomes a link to a FIFO: reading it would wait for ever.
        const QDir root(w->fixture().root());
        const QString file = root.filePath("Vthemes/Amber/Options.dat");
        QVERIFY(QFile::remove(file));
        QVERIFY(::mkfifo(QFile::encodeName(root.filePath("pipe")).constData(), 0600) == 0);
        // A link to a FIFO replaces the file that was saved as the theme.
        QVERIFY(QFile::link(root.filePath("pipe"), file));

        LeagueSession session(w->fixture().root());
        RecordingNotifier notifier;
        MainWindow again(session, notifier);
        QVERIFY(again.startUp(QString(), QDate(2008, 1, 9)));
        auto* tools = again.findChild<ToolsPanel*>("ToolsPanel");
        // At the next start Amber is not listed, the first theme is chosen, and one message names
        // the file, its reason and the theme shown instead.
        QCOMPARE(tools->themes()->currentIndex(), 0);
        QCOMPARE(tools->themes()->findText("Amber"), -1);
        QCOMPARE(notifier.lines(), QStringList{"MESSAGE: The saved theme \"Amber\" cannot be used: " + file +
                                               " is a FIFO (named pipe), not a regular file. The theme \"BlueGauze "
                                               "(internal)\" is shown instead."});
    }
};

QTEST_MAIN(ToolsPanelTest)
#include "tst_tools_panel.moc"
