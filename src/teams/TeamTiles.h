#pragma once

#include <QFrame>
#include <QStringList>

class QPushButton;

namespace zorvex {

// The team tiles: one name per tile, filled column by column, five tiles to a column, so that
// teams listed division by division stand one division to a column. A click on a name
// reports the team.
class TeamTiles : public QFrame {
    Q_OBJECT
public:
    static constexpr int kRows = 5;
    static constexpr int kTileWidth = 93;
    static constexpr int kTileHeight = 21;

    explicit TeamTiles(QWidget* parent = nullptr);

    void setTeams(const QStringList& teams);
    QStringList teams() const { return teams_; }
    QPushButton* tile(const QString& team) const;
    // Column and row of the n-th team.
    static QPoint cell(int n) { return {n / kRows, n % kRows}; }

signals:
    void teamClicked(const QString& team);

private:
    QStringList teams_;
    QList<QPushButton*> tiles_;
};

} // namespace zorvex
