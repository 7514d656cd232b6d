#include "games/GamesTab.h"

#include "teams/ConferenceStandings.h"

namespace zorvex {

GamesTab::GamesTab(Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell)
{
    setObjectName(QStringLiteral("TabSheet3"));
    new ConferenceStandings(shell_, this);  // the top of the tab, ConferenceStandings::kHeight high
}

} // namespace zorvex
