#pragma once

#include "models/ProfileModel.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

class QLabel;
class QWidget;

namespace zorvex {

class DetailWindows;
class FloatingPanel;
class ViewHost;

// The contents of a player profile window: biography block with photo and team logo, season
// lines (title slot 50 + window slot), game log of the current season (slot 70 + window slot)
// and the averages of the last five games.
class ProfileWindow {
    Q_DECLARE_TR_FUNCTIONS(ProfileWindow)

public:
    static constexpr int kWidth = 826;  // the game log's width and a margin of ten
    static constexpr int kHeight = 296;
    static constexpr int kLeft = 192;  // the window ends where the described main window does
    static constexpr int kTop = 35;
    static constexpr int kLogTop = 160;

    ProfileWindow(ViewHost& host, DetailWindows& windows) : host_(host), windows_(windows) {}

    // Builds the profile of the player into the panel of the slot and returns the window's title.
    QString build(QWidget* panel, int slot, qint64 playerId);

    // How long the photo may take before the frame gives up; tests shorten it.
    static void setPhotoTimeout(int milliseconds);

private:
    using Biography = ProfileModel::Biography;
    void buildBiography(QWidget* panel, const Biography& bio);
    void buildSeasonLines(QWidget* panel, int slot, qint64 playerId);
    std::vector<qint64> buildGameLog(QWidget* panel, int slot, qint64 playerId);
    void buildLastGames(QWidget* panel, qint64 playerId, const std::vector<qint64>& logKeys);

    ViewHost& host_;
    DetailWindows& windows_;
};

} // namespace zorvex
