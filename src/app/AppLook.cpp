#include "app/AppLook.h"

#include "app/ContrastGuard.h"
#include "app/HintPause.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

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

namespace {

// Polishes again the widgets already polished, each parent before its children (a child takes
// the palette of its parent). One pass: setting the sheet anew would polish each widget once for
// every level above it and match its style rules again, a quarter of a second for the window.
void repolish(QWidget* widget)
{
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        widget->style()->polish(widget);
        QEvent changed(QEvent::StyleChange);
        QCoreApplication::sendEvent(widget, &changed);
    }
    for (QObject* child : widget->children())
        if (child->isWidgetType()) repolish(static_cast<QWidget*>(child));
}

} // namespace

void setPalette(const QPalette& palette)
{
    QPalette themed = palette;
    themed.setColor(QPalette::ToolTipBase, Qt::white);
    themed.setColor(QPalette::ToolTipText, Qt::black);
    if (themed == QApplication::palette()) return;
    QApplication::setPalette(themed);
    // Widgets styled through the program's style sheet keep the palette they were polished
    // with: they take the new one when polished again. One not polished yet takes it when shown.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()); app && !app->styleSheet().isEmpty())
        for (QWidget* top : QApplication::topLevelWidgets()) repolish(top);
}

} // namespace zorvex::AppLook
