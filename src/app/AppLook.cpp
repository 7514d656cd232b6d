#include "app/AppLook.h"

#include "app/ContrastGuard.h"
#include "app/HintPause.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace zorvex::AppLook {

void apply(QApplication& app)
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("Bell MT"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});

    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = app.style()->standardPalette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    palette.setColor(QPalette::ToolTipBase, Qt::white);
    palette.setColor(QPalette::ToolTipText, Qt::black);
    app.setPalette(palette);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    app.setFont(font);
    // Six tab captions and the top menu share one row, as in the original window.
    app.setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 3px; }"));
    // Hints stay seven seconds on white.
    app.installEventFilter(new HintPause(&app));
    app.installEventFilter(new ContrastGuard(&app));
}

void setPalette(const QPalette& palette)
{
    QPalette themed = palette;
    themed.setColor(QPalette::ToolTipBase, Qt::white);
    themed.setColor(QPalette::ToolTipText, Qt::black);
    QApplication::setPalette(themed);
    // Widgets styled through the program's style sheet take a new palette only when polished
    // again: setting the sheet anew repolishes every widget.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()); app && !app->styleSheet().isEmpty())
        app->setStyleSheet(app->styleSheet());
}

} // namespace zorvex::AppLook
