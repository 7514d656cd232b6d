/*
 * Gives each tab an empty placeholder page and builds its real view only the first time the tab
 * becomes current or is asked for by index. The view is laid into the placeholder and pageMade
 * announces it.
 */
#include "program/PageShelf.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace zorvex {

PageShelf::PageShelf(QTabWidget* tabs) : QObject(tabs), tabs_(tabs)
{
    // Switching to a tab builds it on demand.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { page(index); });
}

void PageShelf::add(const QString& caption, Maker make)
{
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    entries_.append(Entry{holder, std::move(make)});
    // The first tab added becomes the current one: it is made at once.
    tabs_->addTab(holder, caption);
}

QWidget* PageShelf::page(int index)
{
    if (index < 0 || index >= entries_.size()) return nullptr;
    // A view already made is returned as it is, so each maker runs at most once once it succeeds.
    if (entries_[index].view) return entries_[index].view;
    QWidget* view = entries_[index].make();
    Entry& entry = entries_[index];
    entry.view = view;
    entry.holder->layout()->addWidget(view);
    emit pageMade(index, view);
    return view;
}

bool PageShelf::made(int index) const { return index >= 0 && index < entries_.size() && entries_[index].view; }

bool PageShelf::makeAll()
{
    // The result is true when at least one tab was made during this call.
    bool any = false;
    while (makeNext()) any = true;
    return any;
}

bool PageShelf::makeNext()
{
    for (int i = 0; i < entries_.size(); ++i) {
        if (made(i)) continue;
        page(i);
        return true;
    }
    return false;
}

} // namespace zorvex
