#pragma once

#include <QDate>
#include <QWidget>
#include <functional>
#include <optional>

class QResizeEvent;
class QTableView;

namespace zorvex {

class ResultSetModel;
class ViewHost;

// The season calendar ("Календарь матчей:", grid DBGridEh21): every scheduled game of the
// season, the working date highlighted, the filtered team's name cells bold. A click on a game
// asks for its teams to be activated.
class CalendarView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlot = 21;
    static inline const QString kColumnSpec = QStringLiteral("xxx!Date!Home!Away!");

    // filterTeam: the text of the calendar's team filter entry, read at every repaint.
    CalendarView(ViewHost& host, std::function<QString()> filterTeam, QWidget* parent = nullptr);

    // Whole season, then the last row (sButton17).
    void reload();
    // One team's games (empty: the whole season), then the row of the working date (Button10).
    void reloadForTeam(const QString& team);
    void first();
    void last();
    // The first row of the date; false (position kept) when the date has no game.
    bool positionOn(const QDate& day);
    // The row of a game key; false (position kept) when the calendar does not hold it.
    bool locateGame(qint64 gameKey);
    int currentRow() const;
    // The teams of a row as a click on column `column` chooses them: the away team when the
    // column is the away column, the home team otherwise; then its opponent.
    std::pair<QString, QString> teamsOf(int row, int column) const;

    QTableView* grid() const { return grid_; }
    ResultSetModel* model() const { return model_; }

signals:
    // A click on a cell: activate the teams of that row (DBGridEh21CellClick).
    void gameClicked(const QString& clicked, const QString& opponent);
    // The current row moved: the home and away teams of its game (empty without a row).
    void currentGameChanged(const QString& home, const QString& away);

protected:
    // The grid fills the view under its caption.
    void resizeEvent(QResizeEvent* event) override;

private:
    // The whole season, or one team's games (an empty team: the whole season as the filter
    // lists it).
    void show(const std::optional<QString>& team);
    void moveTo(int row);

    ViewHost& host_;
    QTableView* grid_;
    ResultSetModel* model_;
};

} // namespace zorvex
