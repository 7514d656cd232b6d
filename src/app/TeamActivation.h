#pragma once

#include "app/StagedSteps.h"

#include <QString>
#include <optional>

class QComboBox;

namespace zorvex {

// What a click on a calendar game activates, in this order: the selectors of the games tab,
// the player-statistics team, the player-chart team (and its reload), the player-chart opponent
// (and its handler), the line-standings team selectors, their home/away filters and finally the
// line standings themselves. Each view adds its own step at its stage.
class TeamActivation {
public:
    enum class Stage {
        GamesSelectors,       // ComboBoxEx2, ComboBoxEx3, ComboBoxEx19, ComboBoxEx4
        PlayerStatsTeam,      // PlSTEX
        PlayerChartTeam,      // PlCHEX and its change handler
        PlayerChartOpponent,  // ComboBoxEx8 and its change handler
        LineStandingsTeams,   // ComboBoxEx9, ComboBoxEx10
        LineStandingsFilters, // ComboBoxEx11, ComboBoxEx12
        LineStandings,        // Button100
    };

    // The game whose teams are activated. The indexes are those the games tab's selectors hold
    // after its step (ComboBoxEx2: the clicked team, ComboBoxEx4: the opponent; -1 when the
    // team is in neither list), so later steps can follow them.
    struct Game {
        QString clicked;
        QString opponent;
        int clickedIndex = -1;
        int opponentIndex = -1;
    };
    using Step = StagedSteps<Stage, Game&>::Step;

    void add(Stage stage, QString name, Step step) { steps_.add(stage, std::move(name), std::move(step)); }
    void run(const QString& clicked, const QString& opponent);
    // Names of the steps in the order they run.
    QStringList order() const { return steps_.order(); }
    // A view made after a game was activated takes that game too: mark() before making it,
    // then replayAddedSince() runs its own steps on the last game (nothing when none was).
    std::size_t mark() const { return steps_.mark(); }
    void replayAddedSince(std::size_t mark) const;

    // Selects the first entry from `from` on whose text is the team; a box that does not list
    // the team keeps its selection. Returns the selected index, or -1 when the team is absent.
    static int selectTeam(QComboBox* box, int from, const QString& team);

private:
    StagedSteps<Stage, Game&> steps_;
    std::optional<Game> last_;  // the last game activated, as the steps left it
};

} // namespace zorvex
