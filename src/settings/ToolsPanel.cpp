#include "settings/ToolsPanel.h"

#include "app/PanelToggle.h"
#include "app/Shell.h"

#include <QComboBox>
#include <QLabel>

namespace zorvex {

ToolsPanel::ToolsPanel(Shell& shell, QWidget* parent) : QFrame(parent), shell_(shell)
{
    setObjectName(QStringLiteral("ToolsPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    setGeometry(PanelToggle::kHiddenLeft, 27, 245, 318);

    auto* title = new QLabel(QStringLiteral("Настройки"), this);
    title->setObjectName(QStringLiteral("sLabel52"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setGeometry(10, 6, 200, 16);

    auto* languageLabel = new QLabel(QStringLiteral("Язык :"), this);
    languageLabel->setObjectName(QStringLiteral("sLabel54"));
    languageLabel->setGeometry(20, 30, 200, 16);
    language_ = new QComboBox(this);
    language_->setObjectName(QStringLiteral("sComboBox10"));
    language_->setGeometry(20, 48, 204, 21);
    language_->setEnabled(false);
    shell_.lists().addFixedList(language_);

    auto* favouriteLabel = new QLabel(QStringLiteral("Любимая команда :"), this);
    favouriteLabel->setObjectName(QStringLiteral("sLabel171"));
    favouriteLabel->setGeometry(20, 250, 200, 16);
    favourite_ = new QComboBox(this);
    favourite_->setObjectName(QStringLiteral("sComboBox11"));
    favourite_->setGeometry(20, 268, 204, 21);
    favourite_->setMaxVisibleItems(32);
    shell_.lists().addTeamList(favourite_, {}, true);
}

} // namespace zorvex
