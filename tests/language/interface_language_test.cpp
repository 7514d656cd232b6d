// The interface's language: --lang over the saved choice over the system locale, the saved
// choice in the settings file, the option on the command line, and the English translation
// compiled into the program.
#include "language/InterfaceLanguage.h"
#include "program/AppOptions.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace zorvex;
using Language = InterfaceLanguage::Language;

// Each case names the system locale, the --lang value and the saved value. A recognised option
// wins, then a recognised saved code, then the locale. Only a Russian locale (ru, ru_RU, ru_UA)
// gives Russian; any other locale, including "C" and the empty string, gives English. Example:
// locale en_US, option ru, saved en gives Russian.
TEST(InterfaceLanguage, TheOptionOverTheSavedChoiceOverTheLocale)
{
    struct Case {
        const char* locale;
        const char* option;
        const char* saved;
        Language expected;
    };
    const Case cases[] = {
        {"ru_RU", "", "", Language::Russian},
        {"ru_UA", "", "", Language::Russian},
        {"ru", "", "", Language::Russian},
        {"en_US", "", "", Language::English},
        {"de_DE", "", "", Language::English},
        {"C", "", "", Language::English},
        {"uk_UA", "", "", Language::English},
        {"", "", "", Language::English},
        {"en_US", "", "ru", Language::Russian},
        {"ru_RU", "", "en", Language::English},
        {"ru_RU", "en", "", Language::English},
        {"en_US", "ru", "", Language::Russian},
        {"en_US", "ru", "en", Language::Russian},
        {"ru_RU", "en", "ru", Language::English},
        {"C", "EN", "", Language::English},
        // An unknown value counts as not given.
        {"ru_RU", "fr", "de", Language::Russian},
        {"en_US", "", "xx", Language::English},
    };
    // Streaming the three inputs after the check names the failing case in the test output.
    for (const Case& c : cases)
        EXPECT_EQ(InterfaceLanguage::decide(c.locale, c.option, c.saved), c.expected)
            << c.locale << " / " << c.option << " / " << c.saved;
}

TEST(InterfaceLanguage, CodesBothWays)
{
    EXPECT_EQ(InterfaceLanguage::code(Language::Russian), "ru");
    EXPECT_EQ(InterfaceLanguage::code(Language::English), "en");
    // fromCode ignores surrounding spaces and letter case, as " Ru " shows.
    EXPECT_EQ(InterfaceLanguage::fromCode(" Ru "), Language::Russian);
    EXPECT_EQ(InterfaceLanguage::fromCode("en"), Language::English);
    // Full names, single letters, locale forms and the empty string all give an empty optional
    // rather than a language.
    for (const char* bad : {"", "english", "e", "ru_RU"}) EXPECT_FALSE(InterfaceLanguage::fromCode(bad).has_value()) << bad;
}

TEST(InterfaceLanguage, TheChoiceIsSavedInTheSettingsFile)
{
    // The temporary directory starts empty, so the first read finds nothing saved and returns the
    // empty string.
    QTemporaryDir dir;
    const QString file = dir.filePath("Zorvex.conf");
    {
        // The inner scope destroys this QSettings before the second one opens the same file, so
        // the later read shows the value reached the file and was not only held in memory.
        QSettings settings(file, QSettings::IniFormat);
        EXPECT_EQ(InterfaceLanguage::saved(settings), "");
        InterfaceLanguage::save(settings, Language::English);
    }
    QSettings settings(file, QSettings::IniFormat);
    EXPECT_EQ(InterfaceLanguage::saved(settings), "en");
    InterfaceLanguage::save(settings, Language::Russian);
    EXPECT_EQ(InterfaceLanguage::saved(settings), "ru");
    // A value written by hand that is no language is no choice.
    settings.setValue("language", "klingon");
    // saved checks the raw value under the "language" key and returns the empty string when it
    // names no language.
    EXPECT_EQ(InterfaceLanguage::saved(settings), "");
}

TEST(InterfaceLanguage, TheEnglishTranslationIsCompiledIn)
{
    // The ":/" prefix is Qt's resource path, so the file must be built into the test binary; the
    // ASSERT stops the test before load is tried on a missing file.
    ASSERT_TRUE(QFile::exists(":/translations/zorvex_en.qm"));
    QTranslator translator;
    EXPECT_TRUE(translator.load(":/translations/zorvex_en.qm"));
    EXPECT_EQ(translator.language(), "en_US");
}

TEST(AppOptions, TheLanguageOption)
{
    AppOptions o;
    QString error;
    // The option's value is stored lowercased.
    ASSERT_TRUE(AppOptions::parse({"--lang", "EN"}, o, error));
    EXPECT_EQ(o.language, "en");
    ASSERT_TRUE(AppOptions::parse({"--lang", "ru", "--today", "2026-12-12"}, o, error));
    EXPECT_EQ(o.language, "ru");
    // The same AppOptions is reused, so an empty argument list must clear the language set by the
    // earlier parse.
    ASSERT_TRUE(AppOptions::parse({}, o, error));
    EXPECT_EQ(o.language, "");
    // Both a missing value and an unsupported language fail, and the error text must name the
    // option.
    for (const QStringList& bad : {QStringList{"--lang"}, QStringList{"--lang", "de"}}) {
        EXPECT_FALSE(AppOptions::parse(bad, o, error)) << bad.join(' ').toStdString();
        EXPECT_TRUE(error.contains("--lang"));
    }
}

namespace {

// Runs a built program and returns its standard output. It returns an empty string when the
// program is still running after 60 seconds or exits non-zero, and that empty string then fails
// the startsWith check.
QString helpOf(const QString& program, const QStringList& args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program start with no display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ZORVEX_BINARY_DIR "/") + program, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// start checks the translated usage line, and says checks a second piece of the help in the same
// language.
TEST(InterfaceLanguage, TheHelpOfBothProgramsInEitherLanguage)
{
    struct Case {
        const char* program;
        QStringList args;
        const char* start;
        const char* says;
    };
    const Case cases[] = {
        {"zorvex", {"--lang", "en", "--help"}, "Usage: zorvex ", "--lang en|ru"},
        {"zorvex", {"--lang", "ru", "--help"}, "Запуск: zorvex ", "язык окна"},
        {"zorvex-league", {"--lang", "en", "--help"}, "Usage: zorvex-league ", "Commands:"},
        {"zorvex-league", {"--lang", "ru", "--help"}, "Запуск: zorvex-league ", "Команды:"},
    };
    for (const Case& c : cases) {
        const QString help = helpOf(c.program, c.args);
        EXPECT_TRUE(help.startsWith(QString::fromUtf8(c.start))) << c.program << " " << c.args.join(' ').toStdString();
        EXPECT_TRUE(help.contains(QString::fromUtf8(c.says))) << c.program << " " << c.args.join(' ').toStdString();
    }
}
