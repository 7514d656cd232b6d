#pragma once

#include "models/GameResultsModel.h"

#include <QWidget>

class QResizeEvent;
class QTableView;

namespace zorvex {

class ResultSet;
class ResultSetModel;
class ViewHost;

// The results grid ("Результаты матчей:", DBGridEh20): the season's played games, or a
// head-to-head or team-games listing, with the marked team's losses shaded and its cells bold
// and overtime games in their own font colour. A double click opens the game's box score.
class ResultsView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlot = 20;
    static inline const QString kColumnSpec = QStringLiteral("xxx!xxx!Date!Home!Away!HF!AF!xxx!");

    ResultsView(ViewHost& host, QWidget* parent = nullptr);

    // Shows the games of a listing (the season results, a head-to-head or a team's games),
    // sized and titled, on the last row. Returns the rows shown.
    const ResultSet& show(const GameResultsModel::Listing& listing);
    void first();
    void last();

    // The team whose losses and cells are marked; empty at start.
    const QString& markedTeam() const { return markedTeam_; }
    void setMarkedTeam(const QString& team);

    QTableView* grid() const { return grid_; }
    ResultSetModel* model() const { return model_; }

protected:
    // The grid fills the view under its caption.
    void resizeEvent(QResizeEvent* event) override;

private:
    void moveTo(int row);

    ViewHost& host_;
    QTableView* grid_;
    ResultSetModel* model_;
    QString markedTeam_;
};

} // namespace zorvex
