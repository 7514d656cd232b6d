#pragma once

#include <QFrame>

class QComboBox;
class QLabel;
class QPushButton;

namespace zorvex {

// The strip at the top right: league and season choice, games of the day, refresh and tools.
class TopMenuPanel : public QFrame {
    Q_OBJECT
public:
    explicit TopMenuPanel(QWidget* parent);

    QComboBox* leagues() const { return comboDatas_; }
    QComboBox* seasons() const { return comboBases_; }
    QPushButton* gamesToday() const { return gamesT_; }
    QPushButton* refreshToggle() const { return refresh_; }
    QPushButton* toolsToggle() const { return tools_; }
    QPushButton* helpButton() const { return help_; }

    // Show the shell's selection; no chosen signal follows.
    void showLeagues(const QStringList& leagues, const QString& selected);
    void showLeague(const QString& league);
    void showSeasons(const QStringList& names, int selected);
    void showSeason(int index);

signals:
    // The user picked another league or season.
    void leagueChosen(const QString& league);
    void seasonChosen(int index);
    // The user asked for the user guide.
    void helpWanted();

private:
    QLabel* label36_;
    QComboBox* comboDatas_;
    QComboBox* comboBases_;
    QPushButton* gamesT_;
    QPushButton* refresh_;
    QPushButton* tools_;
    QPushButton* help_;
};

} // namespace zorvex
