/*
 * Builds the short, single-line forms of outside values used in messages, cutting long ones
 * through head and adding their length.
 */
#include "data/ShownValue.h"

namespace zorvex {

namespace {

// At most kMaxCharacters, never cutting a character in two, controls as blanks.
QString head(const QString& value)
{
    qsizetype size = qMin(value.size(), ShownValue::kMaxCharacters);
    // When the cut would fall just after a high surrogate, one unit less is kept (200 becomes
    // 199), so no pair is split.
    if (size < value.size() && size > 0 && value.at(size - 1).isHighSurrogate()) --size;
    QString shown = value.left(size);
    for (QChar& c : shown)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char(' ');
    return shown;
}

} // namespace

QString ShownValue::of(const QString& value)
{
    if (value.size() <= kMaxCharacters) return head(value);
    return tr("%1... (%2 characters)").arg(head(value)).arg(value.size());
}

QString ShownValue::quoted(const QString& value)
{
    if (value.size() <= kMaxCharacters) return QLatin1Char('"') + head(value) + QLatin1Char('"');
    return tr("\"%1...\" (%2 characters)").arg(head(value)).arg(value.size());
}

} // namespace zorvex
