/*
 * Lists the passes in their run order and names each one; every() builds its vector on the first
 * call and returns that same vector on every later call.
 */
#include "data/JetPassSet.h"

namespace zorvex {

const std::vector<JetPass>& JetPassSet::every()
{
    static const std::vector<JetPass> passes = {JetPass::AggregateFirst, JetPass::GroupTermsByKey,
                                                JetPass::UnreadUnionTable, JetPass::ImpliedOr};
    return passes;
}

const char* JetPassSet::name(JetPass pass)
{
    switch (pass) {
    case JetPass::AggregateFirst: return "aggregate first";
    case JetPass::GroupTermsByKey: return "group terms by key";
    case JetPass::UnreadUnionTable: return "unread union table";
    case JetPass::ImpliedOr: return "implied or";
    }
    // Reached only for a value that matches none of the four cases, such as a cast from a combined
    // bit mask.
    return "";
}

} // namespace zorvex
