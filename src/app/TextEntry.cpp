#include "app/TextEntry.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace zorvex {

bool TextEntry::takesTyping(const QWidget* focused)
{
    if (!focused) return false;
    if (const auto* line = qobject_cast<const QLineEdit*>(focused)) return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(focused)) return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(focused)) return !plain->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(focused)) return !spin->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(focused)) return combo->isEditable();
    // A web page's own widget is a child of the view; forms on the page take typing.
    for (const QWidget* w = focused; w; w = w->parentWidget())
        if (w->inherits("QWebEngineView")) return true;
    return false;
}

} // namespace zorvex
