#include "update/RefreshPanel.h"

#include "app/PanelToggle.h"
#include "app/Shell.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace zorvex {

RefreshPanel::RefreshPanel(Shell& shell, QWidget* parent) : QFrame(parent), shell_(shell)
{
    setObjectName(QStringLiteral("RefreshPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    setGeometry(PanelToggle::kHiddenLeft, 27, 245, 118);

    title_ = new QLabel(QStringLiteral("Обновление"), this);
    title_->setObjectName(QStringLiteral("sLabel175"));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->setGeometry(10, 4, 200, 16);

    button_ = new QPushButton(QStringLiteral("Refresh"), this);
    button_->setObjectName(QStringLiteral("sButton16"));
    button_->setGeometry(12, 22, 221, 36);

    gauge_ = new QProgressBar(this);
    gauge_->setObjectName(QStringLiteral("RefreshG"));
    gauge_->setGeometry(12, 62, 221, 17);
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    gauge_->setFormat(QStringLiteral("%p%"));

    progress_ = new QLabel(QStringLiteral("Обновлено  :   0    из    0    игр."), this);
    progress_->setObjectName(QStringLiteral("sLabel170"));
    progress_->setGeometry(12, 84, 221, 16);

    connect(&shell_, &Shell::leagueConnected, this,
            [this](const QString& league) { button_->setText(QStringLiteral("Refresh [%1]").arg(league)); });
}

} // namespace zorvex
