#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QResizeEvent;
class QTableView;

namespace zorvex {

class PlayoffBracketView;
class ResultSetModel;
class ViewHost;

// The conference standings at the top of the games tab: the East and the West of the selected
// season, best winning percentage first, with games behind, home, road, last ten and streak
// as far as the window's width lets them show, and the bracket of the play-offs. A double click
// on a team asks for its roster, a click on a series for its games.
class ConferenceStandings : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEastSlot = 4;
    static constexpr int kWestSlot = 22;
    static constexpr int kRowHeight = 21;
    static constexpr int kTitleHeight = 25;
    static constexpr int kVisibleRows = 15;  // a whole conference of the NBA, without scrolling
    static constexpr int kGridTop = 8;       // of the grid inside its panel
    static constexpr int kGridHeight = kTitleHeight + kVisibleRows * kRowHeight;
    static constexpr int kPanelTop = 18;
    static constexpr int kHeight = kPanelTop + kGridTop + kGridHeight + 2;  // what the standings take of the tab's top
    static inline const QString kColumnSpec = QStringLiteral("Team<<<!G!W!L!%!S!A!xxx!");

    // The record columns after the standings' own, and their widths.
    static constexpr int kRecordColumns = 5;
    static constexpr int kRecordWidths[kRecordColumns] = {30, 44, 44, 38, 36};
    static constexpr int kPanelWidth = 326;       // a conference without record columns
    static constexpr int kBracketLeast = 264;     // the bracket's panel at the least
    // How the width is shared: each conference's panel, the bracket's panel and how many
    // record columns fit. The conferences widen first, up to every record column.
    struct Room {
        int conferenceWidth = kPanelWidth;
        int bracketWidth = 0;
        int recordColumns = 0;
    };
    static Room room(int width);

    ConferenceStandings(ViewHost& host, QWidget* parent = nullptr);

    // "tables Reload": rebuilds both tables (also run by the season reload).
    void sButton15Click();
    // A double click on either table: asks for the roster of the row's team.
    void DBGridEh4DblClick(const QTableView* grid);

    // The separator lines go under the playoff places: 201 for the NBA, 113 for the WNBA, and
    // follow the rows when a table with more teams than fit is scrolled.
    void placeSeparators(const QString& league);
    static int separatorTop(const QString& league);

    QTableView* east() const { return east_; }
    QTableView* west() const { return west_; }
    ResultSetModel* eastModel() const { return eastModel_; }
    ResultSetModel* westModel() const { return westModel_; }
    PlayoffBracketView* bracket() const { return bracket_; }
    int shownRecordColumns() const { return room_.recordColumns; }

signals:
    // The roster of a team is wanted (a double click on its row).
    void rosterWanted(const QString& team);
    // The games of a play-off series are wanted (a click on it in the bracket).
    void seriesWanted(const QString& seasonIndex, const QString& teamTable, const QString& first,
                      const QString& second);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Side;
    QTableView* conferenceGrid(const QString& panelName, const QString& gridName, const QString& lineName,
                               const QString& caption, int left, ResultSetModel*& model, QFrame*& line, Side& side);
    void reload();
    void placeSeparator(const QTableView* grid, QFrame* line) const;
    void showConference(QTableView* grid, ResultSetModel* model, int slot, const QString& table, int conference);
    // Sizes a conference's columns and titles for the record columns that fit.
    void fitColumns(QTableView* grid, int slot);
    void placePanels();
    void reloadBracket();

    ViewHost& host_;
    QTableView* east_;
    QTableView* west_;
    ResultSetModel* eastModel_ = nullptr;
    ResultSetModel* westModel_ = nullptr;
    QFrame* eastLine_ = nullptr;
    QFrame* westLine_ = nullptr;
    int separatorTop_ = 201;
    // Per conference (East, West): its panel and captions, moved when the width is shared anew.
    struct Side {
        QFrame* panel = nullptr;
        QLabel* title = nullptr;
        QLabel* hint = nullptr;
    };
    Side sides_[2];
    QLabel* bracketCaption_ = nullptr;
    QFrame* bracketPanel_ = nullptr;
    PlayoffBracketView* bracket_ = nullptr;
    Room room_;
};

} // namespace zorvex
