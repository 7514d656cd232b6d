/*
 * Keeps only the read entries of everyQueryText, moving each name and its lines into a (name,
 * text) pair in the list's order.
 */
#include "support/ViewTexts.h"

namespace zorvex::testviews {

std::vector<std::pair<std::string, QStringList>> everyViewText(const SeasonContext& s, const ViewTextSubjects& x)
{
    std::vector<std::pair<std::string, QStringList>> reads;
    for (QueryText& text : everyQueryText(s, x))
        if (text.kind == QueryText::Kind::Read) reads.emplace_back(std::move(text.name), std::move(text.lines));
    return reads;
}

} // namespace zorvex::testviews
