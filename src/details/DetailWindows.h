#pragma once

#include "app/DetailOpener.h"
#include "details/DetailSlotTable.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>

class QNetworkAccessManager;
class QPushButton;
class QWidget;

namespace zorvex {

class FloatingPanel;
class ViewHost;

// The floating detail windows (player profiles, box scores) and their manager panel
// bsMnPanMain. Up to twenty windows are open at a time, one per slot; each has a row of three
// buttons on the manager ("x1x" title, "x2x" close, "x3x" hide/restore + slot) and its own
// "Hide" ("x4x") and "Close" ("x5x") buttons. The panels lie on the main window above the tabs.
class DetailWindows : public QObject, public DetailOpener {
    Q_OBJECT
public:
    static constexpr int kSlotCount = DetailSlotTable::kSlotCount;
    static constexpr int kProfile = DetailOpener::kProfile;
    static constexpr int kBoxScore = DetailOpener::kBoxScore;
    static constexpr int kCollapsedHeight = 19;
    static constexpr int kRowHeight = 22;
    static inline const QPoint kParkingPlace{760, 696};
    static inline const QPoint kSingleWindowPlace{256, 18};

    // Creates the manager panel and its twenty empty rows on the shell's main window.
    explicit DetailWindows(ViewHost& host, QObject* parent = nullptr);
    ~DetailWindows() override;

    // Opens a new window: kind 1 the profile of player key, kind 2 the box score of game key.
    // When all slots are in use the oldest window is closed first. Returns the slot, or -1 for
    // an unknown kind. A failing query throws DatabaseError and leaves no window behind.
    int pbsCreate(int kind, qint64 key);
    int openDetail(int kind, qint64 key) override { return pbsCreate(kind, key); }
    void closeAllDetails() override { sButton25Click(); }

    // The frame's handlers, by slot.
    void bsMnPanFoc(int slot);    // title button: restore and bring to the front
    void bsMnPanHide(int slot);   // "-"/"H" and "Hide": hide or restore
    void bsMnPanClose(int slot);  // "X" and "Close"
    void sButton20Click();        // collapse (hide every shown window) / expand the manager
    void sButton25Click();        // close every window

    FloatingPanel* manager() const;
    FloatingPanel* window(int slot) const;
    int kindOf(int slot) const;
    bool inUse(int slot) const { return slots_.inUse(slot); }
    int openCount() const { return slots_.count(); }
    bool collapsed() const;
    QPushButton* titleButton(int slot) const;
    QPushButton* closeButton(int slot) const;
    QPushButton* hideButton(int slot) const;

    // One line per open window in the order of the manager's rows: slot, kind, key, title,
    // shown or hidden, place and size (the "windows" action of scripted runs).
    QStringList listing() const;

    // Patterns of the names of the controls the windows get when they open, for scripted runs
    // that name them before they exist.
    static QStringList runtimeControlNames();

    // Photos of the profiles are fetched through this one network access.
    QNetworkAccessManager& network();

signals:
    void windowOpened(int slot);
    void windowClosed(int slot);

private:
    struct Slot {
        QPointer<FloatingPanel> window;
        QPointer<QPushButton> title, close, hide;
        int kind = 0;
        qint64 key = 0;
    };
    void buildManager(QWidget* mainWindow);
    QString buildContents(FloatingPanel* panel, int slot, int kind, qint64 key);
    void addWindowButtons(FloatingPanel* panel, int slot);
    void placeRow(int slot, const QString& title);
    void growManager(int delta);

    ViewHost& host_;
    QPointer<FloatingPanel> manager_;
    QPointer<QPushButton> closeAll_, collapse_;
    std::array<Slot, kSlotCount> rows_;
    DetailSlotTable slots_;
    QNetworkAccessManager* network_ = nullptr;
};

} // namespace zorvex
