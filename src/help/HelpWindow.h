#pragma once

#include "language/InterfaceLanguage.h"

#include <QWidget>

class QListWidget;
class QTextBrowser;
class QUrl;

namespace zorvex {

// The user guide in a window of its own: the contents at the left, the page at the right.
// Links between pages and the contents both turn the pages. The pages are those of the
// interface's language.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr,
                        InterfaceLanguage::Language language = InterfaceLanguage::current());

    // Shows the window (raised, with the focus) at the named page ("players"); an unknown name
    // shows the start page.
    void showPage(const QString& name);
    // The name of the page shown.
    QString currentPage() const;

    QListWidget* contents() const { return contents_; }
    QTextBrowser* browser() const { return browser_; }

private:
    void pageShown(const QUrl& url);
    static QString pageName(const QUrl& url);

    InterfaceLanguage::Language language_;
    QListWidget* contents_;
    QTextBrowser* browser_;
};

} // namespace zorvex
