#include "fantasy/FantasyImportPage.h"

#include "app/Anchors.h"
#include "app/Controls.h"
#include "app/Notifier.h"
#include "app/ViewHost.h"
#include "data/LeagueDatabase.h"
#include "models/FantasyLeagueImport.h"
#include "fantasy/FantasyStoreAccess.h"
#include "models/FantasyTeamStore.h"

#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <memory>
#include <optional>

namespace zorvex {

const QString FantasyImportPage::kSlowPageMessage =
    QString::fromUtf8(QT_TRANSLATE_NOOP("zorvex::FantasyImportPage", "Страница не загрузилась за 30 секунд: "));

namespace {

using Controls::button;
using Controls::label;

const QRect kBrowserPlace(270, 4, 744, 640);

QLabel* wrapped(QWidget* parent, const QString& text, const QRect& geometry)
{
    QLabel* line = label(parent, {}, text, geometry);
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return line;
}

} // namespace

FantasyImportPage::FantasyImportPage(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("TabSheet33"));
    chooseLeague_ = button(this, QStringLiteral("sButton11"), tr("Выбрать лигу"), QRect(10, 10, 130, 26));
    connect(chooseLeague_, &QPushButton::clicked, this, &FantasyImportPage::sButton11Click);
    label(this, {}, tr("*Connection is required!"), QRect(146, 14, 120, 18));

    wrapped(this, tr("Выбрать другую(не свою) лигу (only public) :"), QRect(10, 46, 256, 18));
    address_ = new QLineEdit(this);
    address_->setObjectName(QStringLiteral("sEdit7"));
    address_->setGeometry(10, 66, 256, 22);
    label(this, {}, tr("([url] - адрес лиги)"), QRect(10, 90, 256, 18));

    wrapped(this, tr("Введите название, под которым должна быть записана лига и нажмите Refresh :"),
            QRect(10, 114, 256, 34));
    league_ = new QLineEdit(this);
    league_->setObjectName(QStringLiteral("sEdit8"));
    league_->setMaxLength(7);
    league_->setGeometry(10, 150, 100, 22);
    label(this, {}, tr("(max 7 символов)"), QRect(116, 152, 150, 18));

    refresh_ = button(this, QStringLiteral("sButton10"), tr("Refresh"), QRect(10, 180, 100, 26));
    connect(refresh_, &QPushButton::clicked, this, &FantasyImportPage::sButton10Click);
    gauge_ = new QProgressBar(this);
    gauge_->setObjectName(QStringLiteral("sGauge5"));
    gauge_->setGeometry(116, 182, 150, 22);
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    gauge_->setFormat(QStringLiteral("%p%"));

    wrapped(this,
            tr("1)Нажмите кнопку \"Выбрать лигу\".\n"
                           "2)Залогинетесь(если необходимо) и перейдите на заглавную страницу нужной Вам лиги.\n"
                           "3)Появится адрес записываемой лиги. Введите название, под которым запишется лига. "
                           "Нажмите \"Refresh\".\n"
                           "* Для public-лиги достаточно ввести её адрес в поле \"Адрес лиги\" и выполнить п.3, не "
                           "выполняя п.1,2."),
            QRect(10, 222, 256, 220));
}

void FantasyImportPage::showEvent(QShowEvent* event)
{
    browser();
    QWidget::showEvent(event);
}

QWebEngineView* FantasyImportPage::browser()
{
    if (browser_) return browser_;
    browser_ = new QWebEngineView(this);
    browser_->setObjectName(QStringLiteral("WebBrowser4"));
    // A profile of its own: the site's login (its cookies) lasts as long as the program runs,
    // and no page comes from a cache, so that a second import reads the rosters as they are now.
    // The profile is made after the browser, so that the page goes before its profile when
    // this sub-tab is freed.
    auto* profile = new QWebEngineProfile(this);
    profile->setHttpCacheType(QWebEngineProfile::NoCache);
    browser_->setPage(new QWebEnginePage(profile, browser_));
    browser_->setGeometry(kBrowserPlace);
    Anchors::set(browser_, Anchors::kFill);
    browser_->show();
    connect(browser_, &QWebEngineView::loadFinished, this, &FantasyImportPage::WebBrowser4DocumentComplete);
    return browser_;
}

QString FantasyImportPage::site()
{
    // A page that completes while a command waits (for an answer in a message box) does not
    // ask the database: it would be refused and said for nothing.
    if (host_.commandWaiting()) return {};
    QString base;
    host_.runOnLeague([&base](LeagueSession& league) { base = league.setting(QStringLiteral("srv"), QStringLiteral("A3")); });
    return base;
}

void FantasyImportPage::sButton11Click()
{
    const QString base = site();
    if (base.isEmpty()) return;
    browser()->setUrl(QUrl(FantasyLeagueImport::startAddress(base)));
}

void FantasyImportPage::WebBrowser4DocumentComplete()
{
    // The import's own pages are read with the site it started with.
    const auto league = FantasyLeagueImport::leagueAddress(browser()->url().toString(), importing_ ? importSite_ : site());
    if (league) address_->setText(*league);
}

FantasyImportPage::PageRead FantasyImportPage::readPage(const QString& address)
{
    QWebEngineView* view = browser();
    PageRead read;
    {
        // The connections live with the loop: a page that comes after the time is up finds
        // nobody waiting.
        QEventLoop loop;
        bool loaded = false;
        // A load that was stopped (the last one, given up after its time) is not this page.
        connect(view->page(), &QWebEnginePage::loadingChanged, &loop,
                [&loaded, &loop](const QWebEngineLoadingInfo& info) {
                    if (info.status() != QWebEngineLoadingInfo::LoadSucceededStatus &&
                        info.status() != QWebEngineLoadingInfo::LoadFailedStatus)
                        return;
                    loaded = true;
                    loop.quit();
                });
        // The page may send the browser on (a redirect, a script): within its host it is
        // followed, to another host never.
        connect(view->page(), &QWebEnginePage::navigationRequested, &loop,
                [&read, &loop, address](QWebEngineNavigationRequest& request) {
                    if (!request.isMainFrame() || FantasyLeagueImport::sameHost(QUrl(address), request.url())) return;
                    request.reject();
                    read.otherHost = request.url().toString();
                    loop.quit();
                });
        QTimer::singleShot(pageTimeout_, &loop, &QEventLoop::quit);
        view->setUrl(QUrl(address));
        if (!loaded && read.otherHost.isEmpty()) loop.exec();
        if (!loaded || !read.otherHost.isEmpty()) {
            view->stop();
            return read;
        }
    }
    // The markup comes back later, through a callback that may outlive this wait.
    auto markup = std::make_shared<std::optional<QString>>();
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    view->page()->toHtml([markup, waiting](const QString& html) {
        *markup = html;
        if (waiting) waiting->quit();
    });
    QTimer::singleShot(pageTimeout_, &loop, &QEventLoop::quit);
    if (!markup->has_value()) loop.exec();
    read.markup = *markup;
    return read;
}

void FantasyImportPage::sButton10Click()
{
    if (importing_) return;
    importing_ = true;
    refresh_->setEnabled(false);
    // The browser is the import's while it reads the pages.
    chooseLeague_->setEnabled(false);
    import();
    chooseLeague_->setEnabled(true);
    refresh_->setEnabled(true);
    importing_ = false;
}

void FantasyImportPage::import()
{
    // Everything the import needs of the window is taken now: the league may change while a
    // page loads, and so may the edits.
    const QString name = league_->text();
    const QString leagueAddress = address_->text();
    QString league;
    std::unique_ptr<LeagueDatabase> database;
    bool addressOk = false;
    const bool ready = host_.runOnLeague([&](LeagueSession& open) {
        importSite_ = open.setting(QStringLiteral("srv"), QStringLiteral("A3"));
        addressOk = FantasyLeagueImport::isLeagueAddress(leagueAddress, importSite_) && !name.isEmpty();
        if (!addressOk) return;
        league = host_.context().LeagueName;
        // A connection of the import's own to the league it started in.
        database = std::make_unique<LeagueDatabase>(open.dataRoot(), league);
    });
    if (!ready) return;
    if (!addressOk) {
        host_.notifier().message(FantasyLeagueImport::shown(FantasyLeagueImport::kBadAddressMessage));
        return;
    }
    FantasyLeagueImport reading(importSite_, name);
    QString refusal;
    for (int team = 1; team <= FantasyLeagueImport::kMaxTeams; ++team) {
        const QString address = FantasyLeagueImport::teamPageAddress(leagueAddress, team);
        const PageRead page = readPage(address);
        gauge_->setValue(FantasyLeagueImport::gaugePercent(team));
        if (!page.otherHost.isEmpty()) {
            refusal = FantasyLeagueImport::otherHostMessage(address, page.otherHost, name);
            break;
        }
        if (!page.markup) {
            host_.notifier().message(tr(qUtf8Printable(kSlowPageMessage)) + address);
            break;
        }
        const auto kind = reading.addPage(*page.markup, address);
        if (kind == FantasyLeagueImport::Page::LoginNeeded) host_.notifier().message(FantasyLeagueImport::shown(FantasyLeagueImport::kLoginMessage));
        if (kind == FantasyLeagueImport::Page::NoSelectedTeam)
            refusal = FantasyLeagueImport::noSelectedTeamMessage(address, name);
        if (kind != FantasyLeagueImport::Page::Team) break;
    }
    // A page refused leaves the league's teams as they were; otherwise the old teams go once a
    // team page has been read.
    if (!refusal.isEmpty()) host_.notifier().message(refusal);
    const bool sameLeague = host_.context().LeagueName == league;
    const bool stored = host_.runCommand([&] {
        if (refusal.isEmpty() && !reading.teams().empty())
            FantasyTeamStore(database->read(), database->write()).replaceLeague(name, reading.teams());
        // The choosers show the open league's teams: another league's have not changed.
        if (sameLeague) FantasyStoreAccess::refreshChoosersAtFirst(host_);
    });
    database.reset();
    if (!stored) return;
    gauge_->setValue(100);
    QStringList done{FantasyLeagueImport::shown(FantasyLeagueImport::kDoneMessage)};
    done << reading.notes();
    if (!sameLeague && refusal.isEmpty() && !reading.teams().empty())
        done << tr("Команды записаны в лигу %1, в которой началась загрузка (сейчас открыта лига %2).")
                    .arg(league, host_.context().LeagueName);
    host_.notifier().message(done.join(QLatin1Char('\n')));
}

} // namespace zorvex
