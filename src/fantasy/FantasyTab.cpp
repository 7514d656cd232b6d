#include "fantasy/FantasyTab.h"

namespace zorvex {

FantasyTab::FantasyTab(Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell)
{
    setObjectName(QStringLiteral("TabSheet4"));
}

} // namespace zorvex
