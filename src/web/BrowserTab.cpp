#include "web/BrowserTab.h"

namespace zorvex {

BrowserTab::BrowserTab(Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell)
{
    setObjectName(QStringLiteral("TabSheet6"));
}

} // namespace zorvex
