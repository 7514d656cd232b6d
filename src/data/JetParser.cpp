/*
 * Parses one Jet-dialect statement by recursive descent over the token vector that JetLexer
 * produces in the constructor, and builds JetStatement, JetQuery, JetSelectCore and JetSource
 * trees from it. A cursor pos_ moves forward only through advance. peek looks ahead without moving
 * the cursor, and both stop at the last token. Errors are thrown as JetError through fail or
 * failAt, with the position worded by JetLexer::describePosition. For that reason the text given
 * to the constructor is kept by reference and must outlive the parser. Nesting is bounded twice at
 * kMaxDepth: DepthGuard counts live recursive calls in depth_, and sealed records each expression
 * node's tree depth.
 */
#include "data/JetParser.h"

#include "data/JetError.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

namespace zorvex {

namespace {

// These words are matched without regard to case. atName refuses them as bare names, and
// parsePrimary refuses them as columns or functions. A bracketed form such as [Order] is a
// QuotedName, so it still passes as a name.
const char* const kReserved[] = {
    "SELECT", "FROM", "WHERE", "GROUP", "HAVING", "ORDER", "UNION", "AS", "ON", "JOIN", "INNER", "OUTER",
    "AND", "OR", "NOT", "IN", "IS", "NULL", "LIKE", "BETWEEN", "DISTINCT", "DISTINCTROW", "INTO", "VALUES",
    "SET", "EXISTS", "ALL", "TOP", "MOD", "XOR", "EQV", "IMP", "BY", "ASC", "DESC", "TRUE", "FALSE"};
// Additionally never a table alias.
const char* const kJoinWords[] = {"LEFT", "RIGHT", "FULL", "CROSS", "NATURAL"};
// Statements of other kinds, named when a second statement follows the first.
const char* const kRefused[] = {"DROP", "ALTER", "ATTACH", "DETACH", "PRAGMA", "VACUUM", "REINDEX", "ANALYZE",
                                "BEGIN", "COMMIT", "END", "ROLLBACK", "SAVEPOINT", "RELEASE", "EXPLAIN", "WITH",
                                "REPLACE", "TRANSFORM", "PARAMETERS", "PROCEDURE", "EXEC", "EXECUTE", "GRANT",
                                "REVOKE", "TRUNCATE", "CALL", "UPSERT"};

// Only Word tokens can match, so a QuotedName is never a keyword. strcasecmp compares without
// regard to ASCII case, so "select" matches "SELECT".
bool oneOf(const JetToken& t, const char* const* words, size_t count)
{
    if (t.type != JetToken::Type::Word) return false;
    return std::any_of(words, words + count, [&](const char* w) { return strcasecmp(t.text.c_str(), w) == 0; });
}

} // namespace

bool JetParser::isReserved(const JetToken& t) { return oneOf(t, kReserved, std::size(kReserved)); }
// LEFT, RIGHT and the like are not reserved, so they can still be field or table names.
// parseOptionalAlias will not take them as a table alias, which lets "FROM a LEFT JOIN b" reach
// the join code instead of aliasing a as LEFT.
bool JetParser::isJoinWord(const JetToken& t) { return oneOf(t, kJoinWords, std::size(kJoinWords)); }
// This is used only to word the error when text follows a complete statement.
bool JetParser::isRefusedStatement(const JetToken& t) { return oneOf(t, kRefused, std::size(kRefused)); }

// The cast to unsigned char keeps std::toupper defined for bytes above 127. The result is used
// only in error messages.
std::string JetParser::upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// The node's offset is the operator token's offset. Its depth is left unset here, so every caller
// passes the result through sealed.
JetExprPtr JetParser::makeBinary(const std::string& op, JetExprPtr left, JetExprPtr right, int offset)
{
    auto e = std::make_unique<JetExpr>();
    e->kind = JetExpr::Kind::Binary;
    e->text = op;
    e->offset = offset;
    e->args.push_back(std::move(left));
    e->args.push_back(std::move(right));
    return e;
}

// Tokenizing happens here, so a lexer JetError is thrown by the constructor, before parseStatement
// runs.
JetParser::JetParser(const std::string& text) : text_(text), tokens_(JetLexer::tokenize(text)) {}

JetParser::DepthGuard::DepthGuard(JetParser& p) : parser(p)
{
    // A constructor that throws gets no destructor call. The increment is therefore undone by hand
    // before fail; otherwise depth_ would stay one too high.
    if (++parser.depth_ > kMaxDepth) {
        --parser.depth_;
        parser.fail("the text is nested too deeply");
    }
}

// A node's depth is one more than its deepest child's: children of depth 3 and 5 give 6. The loops
// that build left-associative chains such as a+b+c+… do not recurse, so DepthGuard never sees that
// growth. This check is what bounds those trees.
JetExprPtr JetParser::sealed(JetExprPtr e) const
{
    int below = 0;
    for (const auto& arg : e->args) below = std::max(below, arg->depth);
    e->depth = below + 1;
    // The error points at the token after the expression just built, because the cursor has
    // already passed it.
    if (e->depth > kMaxDepth) failAt(peek(), "the expression is nested too deeply");
    return e;
}

// Reading past the end keeps returning the last token, so lookahead of 1 or 2 near the end is
// always in range.
const JetToken& JetParser::peek(int ahead) const { return tokens_[std::min(pos_ + size_t(ahead), tokens_.size() - 1)]; }

// The returned reference stays valid after the move, because tokens_ is never changed after
// construction.
const JetToken& JetParser::advance()
{
    const JetToken& t = tokens_[pos_];
    if (pos_ + 1 < tokens_.size()) ++pos_;
    return t;
}

bool JetParser::acceptWord(const char* keyword)
{
    if (!peek().isWord(keyword)) return false;
    advance();
    return true;
}

bool JetParser::acceptSymbol(const char* symbol)
{
    if (!peek().isSymbol(symbol)) return false;
    advance();
    return true;
}

void JetParser::expectWord(const char* keyword)
{
    // The message names the keyword as passed, for example "syntax error: expected BY".
    if (!acceptWord(keyword)) fail(std::string("syntax error: expected ") + keyword);
}

void JetParser::expectSymbol(const char* symbol)
{
    if (!acceptSymbol(symbol)) fail(std::string("syntax error: expected \"") + symbol + "\"");
}

bool JetParser::atName() const
{
    const JetToken& t = peek();
    // Numbers, strings, dates and symbols are never names. A Word is a name only when it is not in
    // kReserved.
    return t.type == JetToken::Type::QuotedName || (t.type == JetToken::Type::Word && !isReserved(t));
}

std::string JetParser::expectName(const char* what)
{
    if (!atName()) fail(std::string("syntax error: expected ") + what);
    // For a QuotedName this is the value without its brackets or backquotes.
    return advance().text;
}

// The error is reported at the current token. failAt reports it at a token the caller chooses.
void JetParser::fail(const std::string& what) const { failAt(peek(), what); }

void JetParser::failAt(const JetToken& token, const std::string& what) const
{
    throw JetError(what + " (" + JetLexer::describePosition(text_, token.offset) + ")");
}

JetStatement JetParser::parseStatement()
{
    const JetToken& first = peek();
    // A text with no tokens fails before any position can be named.
    if (first.type == JetToken::Type::End) throw JetError("empty statement");
    JetStatement statement;
    if (first.isWord("SELECT")) {
        statement.kind = JetStatement::Kind::Select;
        statement.query = parseQuery();
    } else if (first.isWord("INSERT")) {
        statement = parseInsert();
    } else if (first.isWord("UPDATE")) {
        statement = parseUpdate();
    } else if (first.isWord("DELETE")) {
        statement = parseDelete();
    } else if (first.isWord("CREATE")) {
        // Only CREATE TABLE is read. "create index i" fails with "statement CREATE INDEX is not
        // accepted", and a non-word after CREATE leaves the second word out of the message.
        if (!peek(1).isWord("TABLE")) {
            const std::string what = peek(1).type == JetToken::Type::Word ? " " + upper(peek(1).text) : std::string();
            throw JetError("statement CREATE" + what + " is not accepted: only SELECT, INSERT, UPDATE, DELETE and CREATE TABLE are");
        }
        statement = parseCreateTable();
    } else if (first.type == JetToken::Type::Word) {
        // Any other leading word, such as DROP, is refused by name. Like the CREATE case, this
        // message has no position.
        throw JetError("statement " + upper(first.text) + " is not accepted: only SELECT, INSERT, UPDATE, DELETE and CREATE TABLE are");
    } else {
        fail("syntax error: a statement starts with SELECT, INSERT, UPDATE, DELETE or CREATE TABLE");
    }
    // One trailing ";" is allowed. Anything after it is a second statement, and a word there is
    // named, as in "(DROP after ";")".
    if (acceptSymbol(";")) {
        if (peek().type != JetToken::Type::End) {
            const JetToken& next = peek();
            std::string what = next.type == JetToken::Type::Word ? " (" + upper(next.text) + " after \";\")" : std::string();
            failAt(next, "more than one statement in one text" + what + ": only one statement is accepted");
        }
    }
    // Leftover text without a ";" gets the several-statements message only when it starts with a
    // kRefused word. Otherwise it is a plain syntax error.
    if (peek().type != JetToken::Type::End) {
        if (isRefusedStatement(peek()))
            fail("more than one statement in one text: only one statement is accepted");
        fail("syntax error: unexpected text after the end of the statement");
    }
    return statement;
}

// ---- SELECT ------------------------------------------------------------------------

std::shared_ptr<JetQuery> JetParser::parseQuery()
{
    // Each nested subquery comes back here through parsePrimary or parseSourcePrimary, so the
    // guard counts one level per query.
    const DepthGuard guard(*this);
    auto query = std::make_shared<JetQuery>();
    query->parts.push_back(parseCore());
    while (acceptWord("UNION")) {
        // One flag is stored per UNION, so unionAll has one entry fewer than parts. Flag i joins
        // parts i and i+1, and it is true for UNION ALL.
        query->unionAll.push_back(acceptWord("ALL"));
        // This check comes before parseCore so that the message can name UNION.
        if (!peek().isWord("SELECT")) fail("syntax error: expected SELECT after UNION");
        query->parts.push_back(parseCore());
    }
    return query;
}

JetSelectCore JetParser::parseCore()
{
    JetSelectCore core;
    core.offset = peek().offset;
    expectWord("SELECT");
    // DISTINCTROW is read as DISTINCT. A written ALL is consumed and keeps the default.
    if (acceptWord("DISTINCT") || acceptWord("DISTINCTROW")) core.distinct = true;
    else acceptWord("ALL");
    if (peek().isWord("TOP")) fail("SELECT TOP is not supported");
    do {
        core.items.push_back(parseSelectItem());
    } while (acceptSymbol(","));
    // INTO can only follow the select list, so the check sits here, before FROM.
    if (peek().isWord("INTO")) fail("SELECT ... INTO (a make-table query) is not accepted");
    // FROM is optional. Each comma-separated source may carry its own chain of joins.
    if (acceptWord("FROM")) {
        do {
            core.from.push_back(parseJoined());
        } while (acceptSymbol(","));
    }
    // The clauses are read only in this fixed order. A clause written out of order is left over,
    // and parseStatement refuses it as unexpected text.
    if (acceptWord("WHERE")) core.where = parseExpr();
    if (acceptWord("GROUP")) {
        expectWord("BY");
        do {
            core.groupBy.push_back(parseExpr());
        } while (acceptSymbol(","));
    }
    if (acceptWord("HAVING")) core.having = parseExpr();
    if (acceptWord("ORDER")) {
        expectWord("BY");
        core.orderBy = parseOrderBy();
    }
    return core;
}

std::vector<JetOrderItem> JetParser::parseOrderBy()
{
    std::vector<JetOrderItem> items;
    do {
        JetOrderItem item;
        item.expr = parseExpr();
        // ASC is optional and only consumed, because ascending is the default.
        if (acceptWord("DESC")) item.descending = true;
        else acceptWord("ASC");
        items.push_back(std::move(item));
    } while (acceptSymbol(","));
    return items;
}

JetSelectItem JetParser::parseSelectItem()
{
    JetSelectItem item;
    if (acceptSymbol("*")) {
        item.star = true;
        return item;
    }
    // This handles "t.*". The qualifier may be a bracketed name, and a reserved Word is refused.
    // Three tokens are consumed: the name, "." and "*".
    if ((peek().type == JetToken::Type::Word || peek().type == JetToken::Type::QuotedName) && peek(1).isSymbol(".")
        && peek(2).isSymbol("*") && !isReserved(peek())) {
        item.star = true;
        item.starQualifier = advance().text;
        advance();
        advance();
        return item;
    }
    item.expr = parseExpr();
    if (acceptWord("AS")) {
        const JetToken& t = peek();
        // After AS a Word is accepted even when reserved, and so are a bracketed name and a
        // string: "SELECT a AS 'x'" gives the alias x.
        if (t.type != JetToken::Type::Word && t.type != JetToken::Type::QuotedName && t.type != JetToken::Type::String)
            fail("syntax error: expected a name after AS");
        item.alias = advance().text;
        if (item.alias.empty()) fail("syntax error: empty name after AS");
    } else if (atName()) {
        // Select items have no alias without AS, so "SELECT a b" is read as a missing operator
        // rather than as a rename.
        fail("syntax error: missing operator, comma or AS before a name");
    }
    return item;
}

std::string JetParser::parseOptionalAlias(bool tableAlias)
{
    // An alias after AS must be a name. Without AS, only a table alias may follow directly, and a
    // join word never can. No alias yields an empty string.
    if (acceptWord("AS")) return expectName("an alias after AS");
    if (tableAlias && atName() && !isJoinWord(peek())) return advance().text;
    return {};
}

// Joins nest to the left: "a JOIN b ON p JOIN c ON q" gives Join(Join(a,b),c). Every join needs
// its own ON.
std::unique_ptr<JetSource> JetParser::parseJoined()
{
    auto left = parseSourcePrimary();
    while (true) {
        JetSource::JoinType type = JetSource::JoinType::Inner;
        const JetToken& t = peek();
        // INNER is consumed only when JOIN follows, so a lone INNER ends the chain.
        if (t.isWord("INNER") && peek(1).isWord("JOIN")) {
            advance();
        } else if ((t.isWord("LEFT") || t.isWord("RIGHT")) && (peek(1).isWord("JOIN") || (peek(1).isWord("OUTER") && peek(2).isWord("JOIN")))) {
            type = t.isWord("LEFT") ? JetSource::JoinType::Left : JetSource::JoinType::Right;
            advance();
            acceptWord("OUTER");
        } else if (t.isWord("JOIN")) {
            // a bare JOIN is an inner join
        } else if (t.isWord("FULL") || t.isWord("CROSS") || t.isWord("NATURAL")) {
            // These kinds are refused even when JOIN does not follow. isJoinWord keeps them from
            // being read as an alias, so this is where they arrive.
            fail(upper(t.text) + " JOIN is not supported");
        } else {
            break;
        }
        expectWord("JOIN");
        auto join = std::make_unique<JetSource>();
        join->kind = JetSource::Kind::Join;
        join->joinType = type;
        // t still refers to the first join word, because the advances above do not move tokens_.
        // The join's offset is that word's.
        join->offset = t.offset;
        join->left = std::move(left);
        join->right = parseSourcePrimary();
        expectWord("ON");
        join->on = parseExpr();
        left = std::move(join);
    }
    return left;
}

std::unique_ptr<JetSource> JetParser::parseSourcePrimary()
{
    // A parenthesized source recurses through parseJoined, so each level of parentheses is
    // counted.
    const DepthGuard guard(*this);
    auto source = std::make_unique<JetSource>();
    source->offset = peek().offset;
    if (acceptSymbol("(")) {
        // "(" followed by SELECT is a derived table with an optional alias. Anything else is a
        // parenthesized join group, such as "(a INNER JOIN b ON p)", returned marked as
        // parenthesized and without an alias.
        if (peek().isWord("SELECT")) {
            source->kind = JetSource::Kind::Query;
            source->query = parseQuery();
            expectSymbol(")");
            source->alias = parseOptionalAlias(true);
            return source;
        }
        auto inner = parseJoined();
        expectSymbol(")");
        inner->parenthesized = true;
        return inner;
    }
    source->kind = JetSource::Kind::Table;
    source->table = expectName("a table name");
    // A qualified name such as db.t is refused instead of being read as table db.
    if (peek().isSymbol(".")) fail("tables of other databases are not accepted");
    source->alias = parseOptionalAlias(true);
    return source;
}

} // namespace zorvex
