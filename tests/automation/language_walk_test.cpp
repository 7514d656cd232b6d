// The whole window walked through as a person looks at it, once in English and once in Russian:
// every tab and page, the settings and refresh panels, a profile, a box score and the day's games,
// with each view filled by its own button. At every stop the run prints the texts of all shown
// controls (captions, titles, cells of the shown rows, chart texts, hints) and any message.
// In English no text may hold a Cyrillic letter unless it is data; in Russian the captions are
// the Russian ones.
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Stop {
    const char* name;
    const char* actions;  // run before the texts are printed, separated by ";"
    const char* filled;   // a control whose rows or chart show once the view is filled
};

// Each stop leaves the window as the next one expects it (a detail window or the day's games
// closed by the stop after it).
const Stop kStops[] = {
    {"players", "", "DBGrid1"},
    {"player search", "answer no; type Sestr a; click Search; type Sestr qqqq; click Search", "DBGrid1"},
    {"profile", "dblclick DBGrid1 0", "ProfileGameLog"},
    {"teams", "click sButton25; tab PageControl1 #1; click DBCtrlGrid1 LA Lakers; check sRHR on", "DBGT1"},
    {"team logo", "tab PageControl2 #1", nullptr},
    {"games", "tab PageControl1 #2; click Button7; click Button5; click Button6", "DBGridEh20"},
    {"box score", "dblclick DBGridEh20 0", "BoxScoreHomePlayers"},
    {"games of the day", "click sButton25; click GamesT", "GDBGrid"},
    {"fantasy ranking", "key GamesTodayForm Escape; tab PageControl1 #3; click Button1288", "DBGridEh8"},
    {"fantasy teams",
     "tab sPageControl1 #1; select MTCB #0; click Button1121; click Button1120; cell DBGridEh5 0 1; "
     "click Button12276",
     "DBGridEh6"},
    {"fantasy teams' filters", "tab TeamSidePages #1", "DBGridEh5"},
    {"fantasy comparison",
     "tab sPageControl1 #2; select MTCB3 #0; click sButton3; check sRadioButton3 on; select MTCB3 #1; "
     "click sButton3; click sButton2",
     "DBGridEh12"},
    {"fantasy comparison's filters", "tab CompareSidePages #1", "DBGridEh10"},
    {"fantasy schedule", "tab sPageControl1 #3; click sButton4", "DBGridEh23"},
    {"fantasy import", "tab sPageControl1 #4", nullptr},
    {"line standings", "tab PageControl1 #4; click Button100", "DBGridEh15"},
    {"line games", "tab StandingsPages #1", "DBGridEh18"},
    {"team game stats", "tab AnalyticsPages #1; click Button11", "DBGridEh2"},
    {"quarter analysis", "tab TeamStatsPages #1; click sButton5", "DBGridEh14"},
    {"team charts", "tab TeamStatsPages #2; click Button12755", "LACh"},
    {"player averages", "tab AnalyticsPages #2; click Button14", "DBGridEh1"},
    {"player charts", "tab PlayerAnalyticsPages #1; click Button17", "PlCh"},
    {"browser", "tab PageControl1 #5", nullptr},
    {"settings panel", "click sButton22", nullptr},
    {"refresh panel", "click sButton23", nullptr},
};

const QString kStopMark = QStringLiteral("== ");

// The texts of one run, by stop.
using Walk = QMap<QString, QStringList>;

struct WalkRun {
    int exitCode = -1;
    QString err;
    Walk stops;
};

WalkRun walk(const QString& dataDir, const QString& language)
{
    QStringList script;
    for (const Stop& stop : kStops) {
        script << QStringLiteral("echo ") + kStopMark + QString::fromUtf8(stop.name);
        for (const QString& action : QString::fromUtf8(stop.actions).split(';', Qt::SkipEmptyParts))
            script << action.trimmed();
        script << QStringLiteral("texts");
    }
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    // An empty data folder: the first start builds the demo leagues there (no network).
    process.start(QStringLiteral(ZORVEX_BINARY_DIR "/zorvex"),
                  {"--data-dir", dataDir, "--today", "2026-12-12", "--lang", language, "--do",
                   script.join("; ")});
    EXPECT_TRUE(process.waitForFinished(120000));
    WalkRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.err = QString::fromUtf8(process.readAllStandardError());
    QString stop;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(kStopMark)) stop = line.mid(kStopMark.size());
        else run.stops[stop] << line;
    }
    return run;
}

// Texts that are Russian in every language because of where they come from, not untranslated
// captions: the language chooser names each language in its own tongue. The demo league's data
// (team, player and stored fantasy team names) is Latin, so none of it is excused.
bool russianByOrigin(const QString& line) { return line.startsWith(QStringLiteral("LanguageCB\titem\t")); }

class LanguageWalkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { dir = new QTemporaryDir; }
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }

    static WalkRun walked(const QString& language)
    {
        WalkRun run = walk(dir->path(), language);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        for (const Stop& stop : kStops) {
            const QStringList& lines = run.stops.value(QString::fromUtf8(stop.name));
            EXPECT_FALSE(lines.isEmpty()) << language.toStdString() << ": the walk never reached " << stop.name;
            if (!stop.filled) continue;
            // The view of the stop was filled: its grid shows rows or its chart shows marks.
            const QRegularExpression shown(QStringLiteral("^%1\t(cell|drawn)\t").arg(QString::fromUtf8(stop.filled)));
            EXPECT_FALSE(lines.filter(shown).isEmpty())
                << language.toStdString() << ": " << stop.name << " shows nothing in " << stop.filled;
        }
        return run;
    }

    static bool shows(const WalkRun& run, const char* stop, const char* line)
    {
        return run.stops.value(QString::fromUtf8(stop)).contains(QString::fromUtf8(line));
    }

    static QTemporaryDir* dir;
};

QTemporaryDir* LanguageWalkTest::dir = nullptr;

} // namespace

TEST_F(LanguageWalkTest, TheEnglishWindowShowsNoRussian)
{
    const WalkRun run = walked("en");
    const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QStringList russian;
    for (const Stop& stop : kStops) {
        QStringList seen;
        for (const QString& line : run.stops.value(QString::fromUtf8(stop.name)))
            if (line.contains(cyrillic) && !russianByOrigin(line) && !seen.contains(line)) seen << line;
        for (const QString& line : seen) russian << QString::fromUtf8(stop.name) + QStringLiteral(": ") + line;
    }
    EXPECT_TRUE(russian.isEmpty()) << russian.size() << " Russian texts in the English window:\n"
                                   << russian.join('\n').toStdString();

    // The English captions are there, messages included.
    EXPECT_TRUE(shows(run, "players", "PageControl1\ttab\t [Players]  "));
    EXPECT_TRUE(shows(run, "line standings", "Button100\tcaption\tView"));
    EXPECT_TRUE(shows(run, "player search", "QUESTION: SEARCH: Search further?"));
}

TEST_F(LanguageWalkTest, TheRussianWindowShowsTheRussianCaptions)
{
    const WalkRun run = walked("ru");
    for (const auto& [stop, line] : std::initializer_list<std::pair<const char*, const char*>>{
             {"players", "PageControl1\ttab\t [Игроки]  "},
             {"players", "PageControl1\ttab\t [Матчи и Таблица]  "},
             {"player search", "QUESTION: SEARCH: Искать дальше?"},
             {"fantasy ranking", "Button1288\tcaption\tПросмотр"},
             {"fantasy schedule", "sButton4\tcaption\tПодсчитать"},
             {"line standings", "Button100\tcaption\tПросмотр"},
             {"line standings", "AnalyticsPages\ttab\t Таблица и h2h "},
             {"player averages", "PlayerAnalyticsPages\ttab\t Игровая статистика  "},
             {"settings panel", "sLabel52\tcaption\tНастройки"},
             {"settings panel", "ComboBases\titem\tСезон 2026-2027"},
         })
        EXPECT_TRUE(shows(run, stop, line)) << stop << ": " << line;
}
