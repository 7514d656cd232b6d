#pragma once

#include <QDate>
#include <QFrame>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace zorvex {

class RefreshLoader;
class RefreshPageFetcher;
class ViewHost;

// The refresh panel that slides in at the right edge: loads played games from the league's
// source, its data server or the league's public game feed (the same sync as
// `zorvex-league sync`). A run waits for each page in a local event loop, so the window stays
// usable; the button is disabled until the run ends, so runs never overlap.
class RefreshPanel : public QFrame {
    Q_OBJECT
public:
    RefreshPanel(ViewHost& host, QWidget* parent);

    QPushButton* refreshButton() const { return button_; }
    RefreshLoader& loader() const { return *loader_; }
    RefreshPageFetcher& fetcher() const { return *fetcher_; }
    bool isRunning() const;

    // The date a run takes as today: the working date the program started with when it was
    // fixed (--today), else the system date at the time of the run.
    QDate today() const;

    // One refresh run, from the source chosen.
    void sButton16Click();

    // The sources a run can load from, in the order of the source list.
    enum class Source { Server, Feed };
    QComboBox* sourceList() const { return source_; }
    Source source() const;

signals:
    // The league is to be opened again: a run from the feed may have added seasons and teams.
    void leagueWanted(const QString& league);

private:
    // A run from the league's public game feed (the league lives under the data root): its
    // games, box scores and today's lines.
    void syncFromFeed(const QString& dataRoot);
    // The source a league's runs start with: the feed when the league names no data server
    // but a feed (a league built from the feed), else the server.
    void chooseSource();
    void showProgress(int done, int total);
    // Before the league's first run: how many games wait for their page.
    void showWaitingGames();

    ViewHost& host_;
    QLabel* title_;
    QPushButton* button_;
    QProgressBar* gauge_;
    QLabel* progress_;
    QComboBox* source_;
    RefreshPageFetcher* fetcher_;
    RefreshLoader* loader_;
    QDate startDate_;
    bool startDateFollowsClock_ = true;
    bool ranInLeague_ = false;  // the progress text shows a run of this league
    bool syncing_ = false;      // a run from the feed is going on
};

} // namespace zorvex
