#pragma once

#include "web/BrowserSlots.h"

#include <QPointer>
#include <QWebEngineView>
#include <QWidget>
#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;

namespace zorvex {

class ViewHost;

// Browser tab: a small tabbed browser for portals, injury reports and team pages. Eight page
// slots, each a tab in the strip forBRMenu and, while open, its own web view in forBRWeb.
class BrowserTab : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShownLeft = 3;
    static constexpr int kHiddenLeft = -1000;

    BrowserTab(ViewHost& host, QWidget* parent = nullptr);

    // Opens the address in a slot (the lowest free one; with all in use, the oldest page's)
    // and shows it. The short name, when given, is the tab's address caption.
    void brMainGo(const QString& title, const QString& address, const QString& shortName = {});
    void brShow(int slot);
    void brClose(int slot);

    // The game of the season calendar's current row: DBText2 and DBText3.
    void showCalendarGame(const QString& home, const QString& away);

    void porGClick();
    void injGClick();
    void tmsGClick();
    void sButton14Click();

    const BrowserSlots& slotTable() const { return slots_; }
    QFrame* tabPanel(int slot) const { return panels_.at(size_t(slot)); }
    QWebEngineView* page(int slot) const { return pages_.at(size_t(slot)); }
    int shownSlot() const { return shown_; }
    // How far the slot's page has loaded, 0..100 (100 also once loading failed).
    int loadPercent(int slot) const { return loadPercent_.at(size_t(slot)); }

signals:
    // The page shown has finished loading (ok: it loaded).
    void pageLoaded(int slot, bool ok);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeSlot(int slot);
    void placeTabs();
    void showProgress();
    void showTeamService();

    ViewHost& host_;
    QComboBox* portals_;
    QComboBox* injuries_;
    QComboBox* teams_;
    QLabel* teamsCaption_;
    QLabel* homeTeam_;
    QLabel* awayTeam_;
    QProgressBar* progress_;
    QFrame* menu_;
    QFrame* web_;
    BrowserSlots slots_;
    std::array<QFrame*, BrowserSlots::kCount> panels_{};
    std::array<QLabel*, BrowserSlots::kCount> titles_{};
    std::array<QLabel*, BrowserSlots::kCount> addresses_{};
    std::array<QPointer<QWebEngineView>, BrowserSlots::kCount> pages_{};
    std::array<int, BrowserSlots::kCount> loadPercent_{};
    int shown_ = -1;
};

} // namespace zorvex
