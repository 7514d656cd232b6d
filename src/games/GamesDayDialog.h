#pragma once

#include <QDate>
#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTableView;

namespace zorvex {

class ResultSetModel;
class ViewHost;

// "Games today": the games scheduled on the working date, of whatever season, with "Prev" and
// "Next" to step the date (the new date stays after the window closes). Sized by the number of
// games n: 351 x (18n + 74), grid 18n + 23 high, buttons and date below it. A click on a game
// hands its key and the clicked column to the chooser and closes the window.
class GamesDayDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSlot = 99;
    static inline const QString kColumnSpec = QStringLiteral("xxx!Date!Home!Away!");
    // Object names of the window and its controls, made while the program runs.
    static inline const QString kName = QStringLiteral("GamesTodayForm");
    static inline const QString kGrid = QStringLiteral("GDBGrid");
    static inline const QString kPrev = QStringLiteral("DB1");
    static inline const QString kNext = QStringLiteral("DB2");
    static inline const QString kDate = QStringLiteral("GDLabel");

    using Chooser = std::function<void(qint64 gameKey, int column)>;
    GamesDayDialog(ViewHost& host, Chooser chooser, QWidget* parent);

    // Height of the window and of its grid for n games.
    static int windowHeight(int games) { return 18 * games + 74; }
    static int gridHeight(int games) { return 18 * games + 23; }
    // The names above, for scripted runs that name them before the window exists.
    static QStringList controlNames();

    void DB1OnClick();  // Prev
    void DB2OnClick();  // Next
    int gameCount() const;
    QTableView* grid() const { return grid_; }

private:
    enum class Step { Open, Prev, Next };
    // Moves the working date by days, then lists its games.
    void stepDay(int days, Step step);
    void load(Step step);
    void layOut();
    void GDBGridCellClick(const QModelIndex& index);

    ViewHost& host_;
    Chooser chooser_;
    QWidget* panel_;
    QTableView* grid_;
    ResultSetModel* model_;
    QPushButton* prev_;
    QPushButton* next_;
    QLabel* date_;
};

} // namespace zorvex
