// The language chooser of the settings panel: both languages named in their own language, the
// choice kept in the user's settings file for the next start, the window unchanged until then.
#include "language/InterfaceLanguage.h"
#include "settings/ToolsPanel.h"
#include "support/StartedWindow.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace zorvex;
using zorvex::testviews::StartedWindow;

class LanguageChooserTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir config;
    std::unique_ptr<StartedWindow> w;

    QString settingsFile() const { return config.filePath("zorvex/Zorvex.conf"); }
    QComboBox* chooser() const { return w->control<QComboBox>("LanguageCB"); }
    void choose(const QString& item)
    {
        const int index = chooser()->findText(item);
        QVERIFY(index >= 0);
        chooser()->setCurrentIndex(index);
        emit chooser()->activated(index);
    }

private slots:
    void initTestCase()
    {
        // The user's settings file of these runs lives in a folder of the test's own.
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    void init()
    {
        w = std::make_unique<StartedWindow>();
        QVERIFY(w->start());
    }
    void cleanup()
    {
        w.reset();
        QFile::remove(settingsFile());
    }

    void bothLanguagesInTheirOwnWordsAndTheRunningOneSelected()
    {
        QCOMPARE(chooser()->count(), 2);
        QCOMPARE(chooser()->itemText(0), QString("Русский"));
        QCOMPARE(chooser()->itemText(1), QString("English"));
        QVERIFY(chooser()->isEnabled());
        // No translator in this run and nothing saved: Russian.
        QCOMPARE(chooser()->currentText(), QString("Русский"));
        // It takes the place of the old list, which is kept hidden, and says when it applies.
        QVERIFY(chooser()->isVisible());
        QVERIFY(!w->control<QComboBox>("sComboBox10")->isVisible());
        QCOMPARE(w->control<QLabel>("LanguageNote")->text(), QString("Действует со следующего запуска"));
    }

    void theChoiceIsSavedForTheNextStartAndChangesNothingNow()
    {
        const QString caption = w->control<QLabel>("sLabel54")->text();
        choose("English");
        QCOMPARE(InterfaceLanguage::saved(), QString("en"));
        QVERIFY(QFile::exists(settingsFile()));
        QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value("language").toString(), QString("en"));
        QCOMPARE(w->control<QLabel>("sLabel54")->text(), caption);
        // The next start takes it, unless --lang says otherwise.
        QCOMPARE(InterfaceLanguage::forRun(QString()), InterfaceLanguage::Language::English);
        QCOMPARE(InterfaceLanguage::forRun("ru"), InterfaceLanguage::Language::Russian);
        // A window started after the choice shows the saved choice.
        w = std::make_unique<StartedWindow>();
        QVERIFY(w->start());
        QCOMPARE(chooser()->currentText(), QString("English"));
        choose("Русский");
        QCOMPARE(InterfaceLanguage::saved(), QString("ru"));
        QCOMPARE(InterfaceLanguage::forRun(QString()), InterfaceLanguage::Language::Russian);
    }
};

QTEST_MAIN(LanguageChooserTest)
#include "tst_language_chooser.moc"
