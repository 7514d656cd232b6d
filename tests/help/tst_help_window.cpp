// The user guide: F1 on each tab opens the guide at that tab's page, the Help button at its start
// page, the contents and links turn the pages, and every page and image is in the resources.
#include "app/AppLook.h"
#include "help/GuidePages.h"
#include "help/HelpWindow.h"
#include "program/MainWindow.h"
#include "program/TopMenuPanel.h"
#include "support/StartedWindow.h"
#include "web/WebEngineSetup.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

using namespace zorvex;

namespace {

// The guide's folders: the English pages, the Russian ones.
const QStringList kFolders{QString(), QStringLiteral("ru/")};

// Names carry their folder, such as "ru/players"; ".html" is added here, and an unreadable file
// returns an empty string, which callers treat as a failure. UTF-8 decoding keeps the Russian text
// intact for the Cyrillic check.
QString pageText(const QString& name)
{
    QFile file(GuidePages::resourcePath(name + QStringLiteral(".html")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// Collects capture group 1 of every match in order, so each pattern passed in needs exactly one
// capture group.
QStringList matches(const QString& text, const QString& pattern)
{
    QStringList found;
    for (const auto& m : QRegularExpression(pattern).globalMatch(text)) found << m.captured(1);
    return found;
}

} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    // init and cleanup run around each test, so every test starts from a newly started main window
    // with the guide closed.
    void init()
    {
        started = std::make_unique<testviews::StartedWindow>();
        QVERIFY(started->start());
    }
    void cleanup() { started.reset(); }

    void theGuideIsClosedAtStart() { QVERIFY(!guide().isVisible()); }

    // Tab i must open expected[i], so the tab order and this list must change together.
    void f1OnEveryTabOpensThatTabsPage()
    {
        const QStringList expected{QStringLiteral("players"), QStringLiteral("teams"), QStringLiteral("games"),
                                   QStringLiteral("fantasy"), QStringLiteral("analytics"), QStringLiteral("browser")};
        QCOMPARE(window().pages()->count(), expected.size());
        for (int tab = 0; tab < window().pages()->count(); ++tab) {
            window().showTab(tab);
            // Hiding first makes isVisible prove that this key press opened the guide, not an
            // earlier one.
            guide().hide();
            QTest::keyClick(window().pages()->currentWidget(), Qt::Key_F1);
            QVERIFY2(guide().isVisible(), qPrintable(QString::number(tab)));
            QCOMPARE(guide().currentPage(), expected.at(tab));
            // The page itself is shown, not an empty browser, and the contents name it.
            QVERIFY(!guide().browser()->toPlainText().trimmed().isEmpty());
            // The contents list's selection must follow the page F1 opened.
            QCOMPARE(guide().contents()->currentItem()->text(), titleOf(expected.at(tab)));
        }
    }

    void everyTabHasAPageOfItsOwn()
    {
        QSet<QString> pages;
        for (int tab = 0; tab < window().pages()->count(); ++tab) {
            window().showTab(tab);
            QTest::keyClick(window().pages()->currentWidget(), Qt::Key_F1);
            const QString page = guide().currentPage();
            QVERIFY2(page != GuidePages::startPage(), qPrintable(window().pages()->tabText(tab)));
            QVERIFY(!titleOf(page).isEmpty());
            pages.insert(page);
        }
        // The set's size equals the tab count only if no two tabs share a page.
        QCOMPARE(pages.size(), window().pages()->count());
    }

    void f1InATextBoxOpensTheGuideAndTypesNothing()
    {
        window().showTab(0);
        auto* search = started->control<QLineEdit>("Sestr");
        search->setFocus();
        QTest::keyClicks(search, QStringLiteral("Qu"));
        QTest::keyClick(search, Qt::Key_F1);
        QVERIFY(guide().isVisible());
        QCOMPARE(guide().currentPage(), QStringLiteral("players"));
        // The text stays "Qu": F1 is taken as the help key and inserts nothing into the box.
        QCOMPARE(search->text(), QStringLiteral("Qu"));
    }

    void f1WithAModifierIsNoHelpKey()
    {
        QTest::keyClick(window().pages()->currentWidget(), Qt::Key_F1, Qt::ControlModifier);
        // With Ctrl held, F1 must not open the guide.
        QVERIFY(!guide().isVisible());
    }

    void theHelpButtonOpensTheStartPage()
    {
        QPushButton* help = window().topMenu()->helpButton();
        QCOMPARE(help->objectName(), QStringLiteral("sButton24"));
        QVERIFY(help->isEnabled());
        // Pressed from tab 2, it still opens the start page, not that tab's page.
        window().showTab(2);
        QTest::mouseClick(help, Qt::LeftButton);
        QVERIFY(guide().isVisible());
        QCOMPARE(guide().currentPage(), GuidePages::startPage());
        QCOMPARE(guide().contents()->currentRow(), 0);
        // Pressed again over another page, it goes back to the start.
        guide().showPage(QStringLiteral("tools"));
        QTest::mouseClick(help, Qt::LeftButton);
        QCOMPARE(guide().currentPage(), GuidePages::startPage());
    }

    void theContentsAndTheLinksTurnThePages()
    {
        QTest::mouseClick(window().topMenu()->helpButton(), Qt::LeftButton);
        const QList<GuidePages::Page> pages = GuidePages::all();
        // The contents rows follow the order of GuidePages::all(), so row i must open page i.
        QCOMPARE(guide().contents()->count(), pages.size());
        for (int row = 0; row < pages.size(); ++row) {
            guide().contents()->setCurrentRow(row);
            QCOMPARE(guide().currentPage(), pages.at(row).name);
            QCOMPARE(guide().browser()->documentTitle().isEmpty(), false);
        }
        // A link of a page turns the page, and the contents follow.
        guide().showPage(GuidePages::startPage());
        // The relative URL resolves against the shown page, like a link click, and the guide must
        // then report the page and select it in the contents.
        guide().browser()->setSource(QUrl(QStringLiteral("teams.html")));
        QCOMPARE(guide().currentPage(), QStringLiteral("teams"));
        QCOMPARE(guide().contents()->currentItem()->text(), titleOf(QStringLiteral("teams")));
    }

    void anUnknownPageShowsTheStartPage()
    {
        // An unknown name falls back to the start page rather than leaving an empty browser.
        guide().showPage(QStringLiteral("nosuchpage"));
        QCOMPARE(guide().currentPage(), GuidePages::startPage());
    }

    void everyPageItsImagesAndItsLinksAreInTheResources()
    {
        QSet<QString> names;
        for (const GuidePages::Page& page : GuidePages::all()) names.insert(page.name);
        // U+0400 to U+04FF is the Unicode Cyrillic block.
        const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        for (const QString& folder : kFolders) {
            int images = 0;
            QStringList shown;
            for (const GuidePages::Page& page : GuidePages::all()) {
                const QString where = folder + page.name;
                const QString html = pageText(where);
                QVERIFY2(!html.isEmpty(), qPrintable(where));
                QVERIFY2(html.contains(QStringLiteral("<title>")), qPrintable(where));
                // The English pages quote the English window, the Russian ones are Russian.
                QCOMPARE(html.contains(cyrillic), !folder.isEmpty());
                for (const QString& src : matches(html, QStringLiteral("src=\"([^\"]+)\""))) {
                    // Sources are read relative to the page's folder and cleaned, so "ru/" +
                    // "../images/players.png" becomes "images/players.png".
                    const QImage image(GuidePages::resourcePath(QDir::cleanPath(folder + src)));
                    QVERIFY2(!image.isNull(), qPrintable(where + QStringLiteral(": ") + src));
                    QVERIFY(image.width() <= 800);
                    shown << QDir::cleanPath(folder + src);
                    ++images;
                }
                // The pattern excludes '#' and ':', so anchors and links with a scheme are not
                // checked; the captured name without ".html" must be a known page.
                for (const QString& href : matches(html, QStringLiteral("href=\"([^\"#:]+)\\.html\"")))
                    QVERIFY2(names.contains(href), qPrintable(where + QStringLiteral(" links to ") + href));
            }
            // Each tab's page shows the program at least once.
            QVERIFY(images >= window().pages()->count());
            // Kept per folder, in order, for the comparison of the two languages below.
            shownImages[folder] = shown;
        }
        // Both languages show the same screenshots.
        QCOMPARE(shownImages.value(QStringLiteral("ru/")), shownImages.value(QString()));
    }

    void theLanguageChoosesThePages()
    {
        struct Case {
            InterfaceLanguage::Language language;
            QString path;
            QString says;
            QString teams;
        };
        const Case cases[] = {
            {InterfaceLanguage::Language::Russian, QStringLiteral("/guide/ru/players.html"), QStringLiteral("[Игроки]"),
             QStringLiteral("[Команды]")},
            {InterfaceLanguage::Language::English, QStringLiteral("/guide/players.html"), QStringLiteral("[Players]"),
             QStringLiteral("[Teams]")},
        };
        for (const Case& c : cases) {
            HelpWindow help(nullptr, c.language);
            help.showPage(QStringLiteral("players"));
            QCOMPARE(help.browser()->source().path(), c.path);
            QCOMPARE(help.currentPage(), QStringLiteral("players"));
            QVERIFY2(help.browser()->toPlainText().contains(c.says), qPrintable(c.path));
            // The page's screenshot is found from either folder.
            const QString src =
                matches(pageText(c.path.mid(7).chopped(5)), QStringLiteral("src=\"([^\"]+)\"")).value(0);
            QVERIFY(!src.isEmpty());
            // The browser's document must resolve the page's own source, so a page finds its
            // images from either folder.
            QVERIFY(help.browser()->document()->resource(QTextDocument::ImageResource, QUrl(src)).isValid());
            // A link turns the page within the same language.
            help.browser()->setSource(QUrl(QStringLiteral("teams.html")));
            QCOMPARE(help.currentPage(), QStringLiteral("teams"));
            QVERIFY2(help.browser()->toPlainText().contains(c.teams), qPrintable(c.path));
            help.close();
        }
        // The program started without a translation (Russian) opens the Russian guide.
        QTest::mouseClick(window().topMenu()->helpButton(), Qt::LeftButton);
        QCOMPARE(guide().browser()->source().path(), QStringLiteral("/guide/ru/index.html"));
    }

    void theBrowserShowsThePagesImages()
    {
        guide().showPage(QStringLiteral("players"));
        QTextDocument* document = guide().browser()->document();
        // The Russian pages (shown when no translation is loaded) take the images of the folder above.
        const QVariant image = document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("../images/players.png")));
        QVERIFY(image.isValid());
        // The resource may come back as an image, a pixmap or raw bytes, so any one that is
        // non-empty is accepted.
        QVERIFY(!qvariant_cast<QImage>(image).isNull() || !qvariant_cast<QPixmap>(image).isNull() ||
                !image.toByteArray().isEmpty());
        // An image the page does not have is not found: the look-up above is a real one.
        QVERIFY(!document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("../images/none.png"))).isValid());
        // Returns the guide to its start page after the check.
        guide().showPage(QStringLiteral("index"));
    }

private:
    // A linear search over the guide's pages; an unknown name gives an empty title, which
    // everyTabHasAPageOfItsOwn rejects.
    static QString titleOf(const QString& name)
    {
        for (const GuidePages::Page& page : GuidePages::all())
            if (page.name == name) return page.title;
        return {};
    }
    MainWindow& window() { return started->window(); }
    // Dereferences the main window's guide pointer, so it must be non-null once the window has
    // started.
    HelpWindow& guide() { return *window().guide(); }
    std::unique_ptr<testviews::StartedWindow> started;
    // Filled per folder by everyPageItsImagesAndItsLinksAreInTheResources and compared within that
    // same test.
    QHash<QString, QStringList> shownImages;
};

// A hand-written main instead of QTEST_MAIN, because WebEngineSetup::beforeApplication has to run
// before the QApplication exists.
int main(int argc, char** argv)
{
    // The fantasy and browser tabs hold web views.
    WebEngineSetup::beforeApplication();
    QApplication app(argc, argv);
    // Applies the program's own look, so the windows under test get the same styling as the
    // program.
    AppLook::apply(app);
    HelpWindowTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_help_window.moc"
