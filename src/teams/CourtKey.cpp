/*
 * Shows the court diagrams' legend as a word-wrapped label in an 11-pixel font, with the text
 * taken from the static text().
 */
#include "teams/CourtKey.h"

namespace zorvex {

CourtKey::CourtKey(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("CourtKey"));
    // Inside the class, text() finds the static CourtKey::text, which hides QLabel::text, so this
    // sets the translatable legend.
    setText(text());
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
}

QString CourtKey::text()
{
    return tr("Площадки:\n"
              "Игрок[N]: N - полезность (EFF) игрока на его основной позиции, EFF-3 на второй.\n"
              "Под именем: рост cm : вес kg <возраст>.\n"
              "empty[0]: место не занято.\n"
              "Слева стартовая пятёрка, справа вторая.");
}

} // namespace zorvex
