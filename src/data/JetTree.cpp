/*
 * Copies parsed Jet trees and builds new nodes for the rewrite passes. The copy overloads call one
 * another: an expression copies its arguments and any sub-query, a source its join sides, ON
 * condition and sub-query, a select core every clause, and a query each of its parts. The rewrite
 * then works on new nodes and can change them while the tree it read stays as it was.
 */
#include "data/JetTree.h"

#include <algorithm>

namespace zorvex {

namespace {

// A missing optional child, such as WHERE, HAVING or ON, stays null.
JetExprPtr copyOrNull(const JetExprPtr& e) { return e ? JetTree::copy(*e) : nullptr; }

std::vector<JetExprPtr> copyAll(const std::vector<JetExprPtr>& list)
{
    std::vector<JetExprPtr> out;
    out.reserve(list.size());
    // Every entry is dereferenced, so argument, GROUP BY, required and implied lists must hold no
    // null pointers.
    for (const JetExprPtr& e : list) out.push_back(JetTree::copy(*e));
    return out;
}

} // namespace

JetExprPtr JetTree::copy(const JetExpr& e)
{
    auto out = std::make_unique<JetExpr>();
    out->kind = e.kind;
    out->text = e.text;
    out->qualifier = e.qualifier;
    out->negated = e.negated;
    out->distinct = e.distinct;
    out->args = copyAll(e.args);
    if (e.query) out->query = copy(*e.query);
    out->offset = e.offset;
    // Depth is copied as it stands, not recomputed from the copied arguments.
    out->depth = e.depth;
    return out;
}

std::unique_ptr<JetSource> JetTree::copy(const JetSource& source)
{
    auto out = std::make_unique<JetSource>();
    out->kind = source.kind;
    out->table = source.table;
    out->alias = source.alias;
    if (source.query) out->query = copy(*source.query);
    out->joinType = source.joinType;
    if (source.left) out->left = copy(*source.left);
    if (source.right) out->right = copy(*source.right);
    out->on = copyOrNull(source.on);
    out->parenthesized = source.parenthesized;
    out->offset = source.offset;
    return out;
}

JetSelectCore JetTree::copy(const JetSelectCore& core)
{
    JetSelectCore out;
    out.distinct = core.distinct;
    for (const JetSelectItem& item : core.items)
        out.items.push_back({copyOrNull(item.expr), item.alias, item.star, item.starQualifier});
    for (const auto& source : core.from) out.from.push_back(copy(*source));
    out.where = copyOrNull(core.where);
    out.groupBy = copyAll(core.groupBy);
    out.having = copyOrNull(core.having);
    // Each ORDER BY item must have an expression: it is dereferenced without a check.
    for (const JetOrderItem& item : core.orderBy) out.orderBy.push_back({copy(*item.expr), item.descending});
    out.offset = core.offset;
    out.required = copyAll(core.required);
    out.implied = copyAll(core.implied);
    return out;
}

std::shared_ptr<JetQuery> JetTree::copy(const JetQuery& query)
{
    // A new shared query, so the copy is never shared with the tree it came from.
    auto out = std::make_shared<JetQuery>();
    for (const JetSelectCore& core : query.parts) out->parts.push_back(copy(core));
    out->unionAll = query.unionAll;
    out->made = query.made;
    return out;
}

JetExprPtr JetTree::column(const std::string& source, const std::string& name)
{
    auto e = std::make_unique<JetExpr>();
    e->kind = JetExpr::Kind::Column;
    e->qualifier = source;
    e->text = name;
    return e;
}

JetExprPtr JetTree::node(JetExpr::Kind kind, std::vector<JetExprPtr> args)
{
    auto e = std::make_unique<JetExpr>();
    e->kind = kind;
    int below = 0;
    // Depth is one more than the deepest argument: arguments of depth 1 and 3 give 4, and a node
    // with no arguments gets 1.
    for (const JetExprPtr& arg : args) below = std::max(below, arg->depth);
    e->depth = below + 1;
    e->args = std::move(args);
    return e;
}

JetSelectItem JetTree::item(JetExprPtr expr, std::string alias)
{
    JetSelectItem item;
    item.expr = std::move(expr);
    item.alias = std::move(alias);
    return item;
}

} // namespace zorvex
