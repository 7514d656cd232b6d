#include "teams/TeamsTab.h"

#include "app/Shell.h"

#include <QLabel>

namespace zorvex {

TeamsTab::TeamsTab(Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell)
{
    setObjectName(QStringLiteral("TabSheet2"));
    divisions_ = new QLabel(this);
    divisions_->setObjectName(QStringLiteral("sLabel3"));
    divisions_->setGeometry(8, 6, 560, 16);
    QFont bold = divisions_->font();
    bold.setBold(true);
    divisions_->setFont(bold);
    connect(&shell_, &Shell::leagueConnected, this, &TeamsTab::showLeagueHeader);
}

QString TeamsTab::divisionHeader(const QString& league)
{
    if (league == QLatin1String("NBA"))
        return QStringLiteral("   Pacific  |  Northwest |  Southwest |  Southeast |  Central   |  Atlantic");
    if (league == QLatin1String("WNBA")) return QStringLiteral("                League              ");
    return {};
}

void TeamsTab::showLeagueHeader(const QString& league)
{
    const QString header = divisionHeader(league);
    if (header.isEmpty()) return; // any other league leaves the header as it is
    divisions_->setText(header);
    divisions_->update();
}

} // namespace zorvex
