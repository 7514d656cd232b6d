/*
 * Turns one line of a window-driving script into a ScriptAction. The line is trimmed and split on
 * spaces. Its first word, in any case, picks the verb from a fixed table, which also says whether
 * a control name must follow. The remaining words are kept as text and, per verb, checked and
 * parsed into indexes, sizes, a switch state or a delay. Every rejection returns nothing and
 * writes an error that starts with the trimmed line.
 */
#include "automation/ScriptAction.h"

#include <QHash>
#include <QStringList>

namespace zorvex {

namespace {

// A verb, and whether the word after it must be a control's object name.
struct VerbInfo {
    ScriptAction::Verb verb;
    bool needsTarget;
};

const QHash<QString, VerbInfo>& verbs()
{
    using V = ScriptAction::Verb;
    // Built once, on first use; the keys are lower case to match the lowered first word.
    static const QHash<QString, VerbInfo> table = {
        {"click", {V::Click, true}},       {"dblclick", {V::DblClick, true}}, {"cell", {V::Cell, true}},
        {"title", {V::Title, true}},       {"select", {V::Select, true}},     {"type", {V::Type, true}},
        {"key", {V::Key, true}},           {"check", {V::Check, true}},       {"tab", {V::Tab, true}},
        {"dump", {V::Dump, true}},         {"marks", {V::Marks, true}},       {"windows", {V::Windows, false}},
        {"geometry", {V::Geometry, true}}, {"answer", {V::Answer, false}},    {"shot", {V::Shot, false}},
        {"wait", {V::Wait, false}},        {"resize", {V::Resize, false}},    {"texts", {V::Texts, false}},
        {"echo", {V::Echo, false}},        {"cpu", {V::Cpu, false}},
    };
    return table;
}

// Accepts only whole numbers of zero or more: "-3" converts but is refused, and "abc" fails the
// conversion with out left at 0.
bool parseNumber(const QString& text, int& out)
{
    bool ok = false;
    out = text.toInt(&ok);
    return ok && out >= 0;
}

} // namespace

std::optional<ScriptAction> ScriptAction::parse(const QString& line, QString& error)
{
    using V = ScriptAction::Verb;
    const QString trimmed = line.trimmed();
    // Every failure goes through here, so the error always names the line, e.g. "wait x: needs
    // milliseconds".
    auto fail = [&](const QString& why) {
        error = QStringLiteral("%1: %2").arg(trimmed, why);
        return std::nullopt;
    };
    // Runs of spaces give no empty words, so double spaces between arguments parse like single
    // ones.
    QStringList words = trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) return fail(QStringLiteral("empty action"));
    const QString verbName = words.takeFirst().toLower();
    const auto found = verbs().constFind(verbName);
    if (found == verbs().constEnd()) return fail(QStringLiteral("unknown action \"%1\"").arg(verbName));

    ScriptAction a;
    a.verb = found->verb;
    a.source = trimmed;
    if (found->needsTarget) {
        if (words.isEmpty()) return fail(QStringLiteral("needs a control name"));
        a.target = words.takeFirst();
    }
    // The text is the leftover words joined by single spaces, so repeated spaces inside typed or
    // echoed text shrink to one.
    const QString rest = words.join(QLatin1Char(' '));
    a.text = rest;
    switch (a.verb) {
    case V::Click:
    case V::Dump:
    case V::Marks:
    case V::Geometry:
        break;
    case V::Windows:
    case V::Texts:
    case V::Cpu:
        if (!rest.isEmpty()) return fail(QStringLiteral("takes no arguments"));
        break;
    case V::DblClick:
        // Exactly one word must follow the target; rows count from zero.
        if (words.size() != 1 || !parseNumber(words[0], a.index)) return fail(QStringLiteral("needs a row number"));
        break;
    case V::Cell:
        if (words.size() != 2 || !parseNumber(words[0], a.index) || !parseNumber(words[1], a.column))
            return fail(QStringLiteral("needs a row and a column number"));
        break;
    case V::Title:
    case V::Type:
        // An empty title is refused, while type may set an empty text.
        if (rest.isEmpty() && a.verb == V::Title) return fail(QStringLiteral("needs a title text"));
        break;
    case V::Key:
        if (words.size() != 1) return fail(QStringLiteral("needs one key name"));
        break;
    case V::Select:
        if (rest.isEmpty()) return fail(QStringLiteral("needs an item text or #index"));
        // "#2" selects index 2; text without a leading # stays in text, with index -1 to select by
        // the item's text.
        if (rest.startsWith(QLatin1Char('#')) && !parseNumber(rest.mid(1), a.index))
            return fail(QStringLiteral("bad item index %1").arg(rest));
        break;
    case V::Tab:
        if (!rest.startsWith(QLatin1Char('#')) || !parseNumber(rest.mid(1), a.index))
            return fail(QStringLiteral("needs a tab index #N"));
        break;
    case V::Check:
    case V::Answer: {
        const QString word = rest.toLower();
        const QString yes = a.verb == V::Check ? QStringLiteral("on") : QStringLiteral("yes");
        const QString no = a.verb == V::Check ? QStringLiteral("off") : QStringLiteral("no");
        // Compared in any case: check takes on or off, answer takes yes or no, and on records
        // which one was given.
        if (word != yes && word != no) return fail(QStringLiteral("needs %1 or %2").arg(yes, no));
        a.on = word == yes;
        break;
    }
    case V::Shot:
        if (rest.isEmpty()) return fail(QStringLiteral("needs a file name"));
        break;
    case V::Echo:
        if (rest.isEmpty()) return fail(QStringLiteral("needs a text to print"));
        break;
    case V::Wait:
        if (words.size() != 1 || !parseNumber(words[0], a.milliseconds)) return fail(QStringLiteral("needs milliseconds"));
        break;
    // On top of negatives, zero is refused in either size: "resize 800 0" fails.
    case V::Resize:
        if (words.size() != 2 || !parseNumber(words[0], a.width) || !parseNumber(words[1], a.height) || a.width == 0 ||
            a.height == 0)
            return fail(QStringLiteral("needs a width and a height in pixels"));
        break;
    }
    return a;
}

} // namespace zorvex
