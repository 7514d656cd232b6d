#include "games/GamesTab.h"

namespace zorvex {

GamesTab::GamesTab(Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell)
{
    setObjectName(QStringLiteral("TabSheet3"));
}

} // namespace zorvex
