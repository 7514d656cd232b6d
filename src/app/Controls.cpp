#include "app/Controls.h"

#include <QLabel>
#include <QPushButton>

namespace zorvex::Controls {

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry, bool bold)
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    QFont font = l->font();
    font.setBold(bold);
    l->setFont(font);
    l->setGeometry(geometry);
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    return b;
}

} // namespace zorvex::Controls
