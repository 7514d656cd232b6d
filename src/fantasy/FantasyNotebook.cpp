/*
 * Builds one notebook text line from a team caption and its summary. Each category's text is
 * fetched from the summary by label, cut to its decimals and appended in a fixed order after the
 * padded caption.
 */
#include "fantasy/FantasyNotebook.h"

#include "models/FantasySummary.h"

namespace zorvex::FantasyNotebook {

namespace {

// The text cut `decimals` characters after its decimal point.
QString cut(const QString& text, int decimals)
{
    // The text is cut, not rounded: "47.356" with one decimal gives "47.3". Text without a point
    // is kept whole after trimming.
    const QString value = text.trimmed();
    const int point = value.indexOf(QLatin1Char('.'));
    return point < 0 ? value : value.left(point + 1 + decimals);
}

} // namespace

QString line(const QString& caption, const FantasySummary& summary)
{
    struct Item {
        const char* title;
        const char* label;
        int decimals;
        const char* unit;
    };
    static const Item kItems[] = {
        {"_FG%=", "FG%", 1, "%"}, {"|3PM=", "3PM", 2, ""}, {"|FT%=", "FT%", 1, "%"}, {"|REB=", "Reb", 2, ""},
        {"|AST=", "Ast", 2, ""},  {"|TOs=", "TO", 2, ""},   {"|STL=", "Stl", 2, ""},  {"|BLK=", "Blk", 2, ""},
        {"|PTS=", "Pts", 1, ""},  {"|PFM=", "PFM", 1, ""},
    };
    // Padding first and then cutting makes the head exactly 22 characters. A caption of 21
    // characters or more is cut so that it fits after the "-".
    QString text = ("-" + caption + QString(22, QLatin1Char('_'))).left(22);
    for (const Item& item : kItems)
        text += QLatin1String(item.title) + cut(summary.valueOf(QLatin1String(item.label)), item.decimals) +
                QLatin1String(item.unit);
    return text;
}

} // namespace zorvex::FantasyNotebook
