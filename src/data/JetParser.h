#pragma once

#include "data/JetAst.h"
#include "data/JetLexer.h"

#include <string>
#include <vector>

namespace zorvex {

// Recursive-descent parser of one Jet-dialect statement: SELECT (with UNION), INSERT,
// UPDATE, DELETE or CREATE TABLE. Throws JetError naming the place of a syntax error, or
// naming the statement when it is of a kind that is not accepted. Expressions are parsed in
// JetParserExpressions.cpp, the statements that change data in JetParserStatements.cpp.
class JetParser {
public:
    explicit JetParser(const std::string& text);
    JetStatement parseStatement();

private:
    const JetToken& peek(int ahead = 0) const;
    const JetToken& advance();
    bool acceptWord(const char* keyword);
    bool acceptSymbol(const char* symbol);
    void expectWord(const char* keyword);
    void expectSymbol(const char* symbol);
    std::string expectName(const char* what);
    bool atName() const;
    [[noreturn]] void fail(const std::string& what) const;
    // Words that end or structure a clause are never read as names without brackets.
    static bool isReserved(const JetToken& t);
    static bool isJoinWord(const JetToken& t);
    static bool isRefusedStatement(const JetToken& t);
    static std::string upper(std::string s);
    static JetExprPtr makeBinary(const std::string& op, JetExprPtr left, JetExprPtr right, int offset);
    [[noreturn]] void failAt(const JetToken& token, const std::string& what) const;

    std::shared_ptr<JetQuery> parseQuery();
    JetSelectCore parseCore();
    JetSelectItem parseSelectItem();
    std::unique_ptr<JetSource> parseJoined();
    std::unique_ptr<JetSource> parseSourcePrimary();
    std::string parseOptionalAlias(bool tableAlias);
    std::vector<JetOrderItem> parseOrderBy();

    JetExprPtr parseExpr();
    JetExprPtr parseOr();
    JetExprPtr parseAnd();
    JetExprPtr parseNot();
    JetExprPtr parseComparison();
    JetExprPtr parseConcat();
    JetExprPtr parseAdditive();
    JetExprPtr parseMod();
    JetExprPtr parseIntDiv();
    JetExprPtr parseMultiplicative();
    JetExprPtr parseUnary();
    JetExprPtr parsePower();
    JetExprPtr parsePrimary();
    JetExprPtr parseFunction(const JetToken& name);

    JetStatement parseInsert();
    JetStatement parseUpdate();
    JetStatement parseDelete();
    JetStatement parseCreateTable();
    std::vector<std::string> parseNameList();

    // Texts nested deeper than SQLite accepts are refused before they can exhaust the stack.
    static constexpr int kMaxDepth = 500;
    struct DepthGuard {
        explicit DepthGuard(JetParser& parser);
        ~DepthGuard() { --parser.depth_; }
        JetParser& parser;
    };
    JetExprPtr sealed(JetExprPtr e) const;

    const std::string& text_;
    std::vector<JetToken> tokens_;
    size_t pos_ = 0;
    int depth_ = 0;
};

} // namespace zorvex
