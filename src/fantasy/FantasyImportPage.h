#pragma once

#include <QWidget>
#include <optional>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QWebEngineView;

namespace zorvex {

class ViewHost;

// The league import sub-tab: the user logs in to the fantasy site in the page's browser and
// goes to his league's main page (or types a public league's address); Refresh then reads the
// league's team pages one by one through the same browser (it keeps the login) and stores
// every roster as a fantasy team under the name given. The old teams of that name stay until
// the first team page has been read; then they are replaced in one go.
//
// The import belongs to the league open when it starts: the site, the league address and that
// league's database are taken then, and the rosters go there, whatever league the window shows
// when the last page has come. While a page loads, no command of the window is held open, so
// the window goes on working; pages of another host are not followed.
class FantasyImportPage : public QWidget {
    Q_OBJECT
public:
    static const QString kSlowPageMessage;

    FantasyImportPage(ViewHost& host, QWidget* parent = nullptr);

    // How long a page may take to load (30 s).
    void setPageTimeout(int milliseconds) { pageTimeout_ = milliseconds; }
    // The browser, made on first use.
    QWebEngineView* browser();

    // "Выбрать лигу": the site's basketball start page in the browser.
    void sButton11Click();
    // Every page the browser completes: a league address goes into the league address edit.
    void WebBrowser4DocumentComplete();
    // "Refresh": the import.
    void sButton10Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A team page as it came: its markup (none when it did not load in time), or the address of
    // another host it was sent on to (and was not followed to).
    struct PageRead {
        std::optional<QString> markup;
        QString otherHost;
    };

    QString site();
    // Loads the address and gives the page's markup.
    PageRead readPage(const QString& address);
    void import();

    ViewHost& host_;
    QWebEngineView* browser_ = nullptr;
    QLineEdit* address_;
    QLineEdit* league_;
    QPushButton* refresh_;
    QPushButton* chooseLeague_;
    QProgressBar* gauge_;
    int pageTimeout_ = 30000;
    bool importing_ = false;
    QString importSite_;  // the site of the import running
};

} // namespace zorvex
