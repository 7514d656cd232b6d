#pragma once

#include "feed/FeedClient.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace zorvex {

// One sync of a league with its public game feed: with no league file it builds one from the
// feed's current season, with one it adds what is new. The schedule first; then the box
// score of every final game of the working day or before that is not stored yet, each game
// whole or not at all; then today's lines of the games that have not begun. Runs under the
// refresh run lock of the league; its outcome is one of the refresh command's exit statuses.
class FeedSync {
public:
    struct Options {
        QString dataRoot;
        QString league;     // "NBA" or "WNBA"
        QString feedBase;   // empty: the league's setting, else the league's public feed
        QDate today;
        FeedClient::Options client;  // its pace is not kept for a feed on this machine
    };
    struct Report {
        int status = 0;          // an exit status of the refresh command
        bool created = false;
        int gamesAdded = 0;      // new schedule rows
        int gamesLoaded = 0;     // box scores stored
        int gamesWaiting = 0;    // final games whose box score is not there yet
        int linesStored = 0;
        int requests = 0;
        QStringList refused;     // games refused, each named with why
        QStringList unknownTeams;
        QStringList notes;       // what the run says besides
        QStringList describe() const;
    };

    explicit FeedSync(Options options) : options_(std::move(options)) {}
    Report run();
    // Called after each box score, with how many are done of how many.
    void onProgress(std::function<void(int, int)> progress) { progress_ = std::move(progress); }

    // The public feed of a league.
    static QString defaultFeed(const QString& league);

private:
    // The run under the league's run lock, its folder made.
    void runLocked(const QString& file, Report& report);

    Options options_;
    std::function<void(int, int)> progress_;
};

} // namespace zorvex
