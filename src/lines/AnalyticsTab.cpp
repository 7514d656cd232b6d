#include "lines/AnalyticsTab.h"

namespace zorvex {

AnalyticsTab::AnalyticsTab(Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell)
{
    setObjectName(QStringLiteral("TabSheet5"));
}

} // namespace zorvex
