/*
 * Builds the guide window as a contents list beside a text browser. Choosing a row sets the
 * browser's source. Every source change, whether from a row or a followed link, comes back through
 * pageShown, which selects the matching row. showPage checks the requested name against
 * GuidePages::all() before loading it.
 */
#include "help/HelpWindow.h"

#include "help/GuidePages.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QUrl>

namespace zorvex {

namespace {
// Each contents row keeps its page name under this role; the row's text is only the translated
// title.
constexpr int kNameRole = Qt::UserRole;
}

HelpWindow::HelpWindow(QWidget* parent, InterfaceLanguage::Language language)
    : QWidget(parent, Qt::Window), language_(language)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Zorvex: руководство пользователя"));
    resize(1010, 720);

    contents_ = new QListWidget(this);
    contents_->setObjectName(QStringLiteral("HelpContents"));
    contents_->setFixedWidth(190);
    for (const GuidePages::Page& page : GuidePages::all()) {
        auto* item = new QListWidgetItem(page.title, contents_);
        item->setData(kNameRole, page.name);
    }

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpPage"));
    browser_->setOpenExternalLinks(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(contents_);
    layout->addWidget(browser_, 1);

    connect(contents_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item) browser_->setSource(QUrl(GuidePages::url(item->data(kNameRole).toString(), language_)));
    });
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::pageShown);
}

void HelpWindow::showPage(const QString& name)
{
    bool known = false;
    for (const GuidePages::Page& page : GuidePages::all()) known = known || page.name == name;
    // A name not among the pages, such as "nosuch", loads the start page "index" instead.
    browser_->setSource(QUrl(GuidePages::url(known ? name : GuidePages::startPage(), language_)));
    show();
    raise();
    activateWindow();
}

QString HelpWindow::currentPage() const { return pageName(browser_->source()); }

// "qrc:/guide/ru/players.html" has path "/guide/ru/players.html", giving "players" whichever
// language folder it lies in.
QString HelpWindow::pageName(const QUrl& url) { return QFileInfo(url.path()).completeBaseName(); }

void HelpWindow::pageShown(const QUrl& url)
{
    // The contents follow the page, whether a link or the contents turned it. The browser tells
    // the new address before its source() gives it.
    const QString name = pageName(url);
    // Without the blocker, setCurrentRow would emit currentItemChanged and set the same source
    // again.
    const QSignalBlocker blocker(contents_);
    for (int row = 0; row < contents_->count(); ++row) {
        if (contents_->item(row)->data(kNameRole).toString() == name) contents_->setCurrentRow(row);
    }
}

} // namespace zorvex
