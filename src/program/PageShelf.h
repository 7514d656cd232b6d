#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QTabWidget;
class QWidget;

namespace zorvex {

// The tabs of the window, each made the first time it is shown (or asked for): the window opens
// with the tab it shows and no more. Until then a tab holds an empty page of its own, so its
// caption and place in the tab bar are there from the start.
class PageShelf : public QObject {
    Q_OBJECT
public:
    using Maker = std::function<QWidget*()>;

    explicit PageShelf(QTabWidget* tabs);

    // Adds a tab whose view make() returns when it is first needed.
    void add(const QString& caption, Maker make);
    // The view of a tab, made now when it was not yet.
    QWidget* page(int index);
    bool made(int index) const;
    // Makes every tab not made yet; true when one was.
    bool makeAll();
    // Makes the first tab not made yet; false when every tab is made.
    bool makeNext();

signals:
    // A tab's view was just made (and laid in its page).
    void pageMade(int index, QWidget* view);

private:
    struct Entry {
        QWidget* holder;
        Maker make;
        QWidget* view = nullptr;
    };
    QTabWidget* tabs_;
    QList<Entry> entries_;
};

} // namespace zorvex
