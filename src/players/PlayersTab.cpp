#include "players/PlayersTab.h"

namespace zorvex {

PlayersTab::PlayersTab(Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell)
{
    setObjectName(QStringLiteral("TabSheet1"));
}

} // namespace zorvex
