#pragma once

#include "data/JetAst.h"

#include <memory>

namespace zorvex {

// Copies of parsed trees, so that a rewrite makes a new tree and leaves the one it reads.
class JetTree {
public:
    static JetExprPtr copy(const JetExpr& e);
    static std::unique_ptr<JetSource> copy(const JetSource& source);
    static JetSelectCore copy(const JetSelectCore& core);
    static std::shared_ptr<JetQuery> copy(const JetQuery& query);

    // New nodes, for the passes.
    static JetExprPtr column(const std::string& source, const std::string& name);
    static JetExprPtr node(JetExpr::Kind kind, std::vector<JetExprPtr> args = {});
    static JetSelectItem item(JetExprPtr expr, std::string alias = {});
};

} // namespace zorvex
