#include "data/JetParser.h"

#include "data/JetError.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

namespace zorvex {

namespace {

// Words that end or structure a clause; they are never read as names without brackets.
const char* const kReserved[] = {
    "SELECT", "FROM", "WHERE", "GROUP", "HAVING", "ORDER", "UNION", "AS", "ON", "JOIN", "INNER", "OUTER",
    "AND", "OR", "NOT", "IN", "IS", "NULL", "LIKE", "BETWEEN", "DISTINCT", "DISTINCTROW", "INTO", "VALUES",
    "SET", "EXISTS", "ALL", "TOP", "MOD", "XOR", "EQV", "IMP", "BY", "ASC", "DESC", "TRUE", "FALSE"};
// Additionally never a table alias.
const char* const kJoinWords[] = {"LEFT", "RIGHT", "FULL", "CROSS", "NATURAL"};

bool oneOf(const JetToken& t, const char* const* words, size_t count)
{
    if (t.type != JetToken::Type::Word) return false;
    return std::any_of(words, words + count, [&](const char* w) { return strcasecmp(t.text.c_str(), w) == 0; });
}

bool isReserved(const JetToken& t) { return oneOf(t, kReserved, std::size(kReserved)); }
bool isJoinWord(const JetToken& t) { return oneOf(t, kJoinWords, std::size(kJoinWords)); }

std::string upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

JetExprPtr makeBinary(const std::string& op, JetExprPtr left, JetExprPtr right, int offset)
{
    auto e = std::make_unique<JetExpr>();
    e->kind = JetExpr::Kind::Binary;
    e->text = op;
    e->offset = offset;
    e->args.push_back(std::move(left));
    e->args.push_back(std::move(right));
    return e;
}

// Statements of other kinds, named in the refusal.
const char* const kRefused[] = {"DROP", "ALTER", "ATTACH", "DETACH", "PRAGMA", "VACUUM", "REINDEX", "ANALYZE",
                                "BEGIN", "COMMIT", "END", "ROLLBACK", "SAVEPOINT", "RELEASE", "EXPLAIN", "WITH",
                                "REPLACE", "TRANSFORM", "PARAMETERS", "PROCEDURE", "EXEC", "EXECUTE", "GRANT",
                                "REVOKE", "TRUNCATE", "CALL", "UPSERT"};

} // namespace

JetParser::JetParser(const std::string& text) : text_(text), tokens_(JetLexer::tokenize(text)) {}

JetParser::DepthGuard::DepthGuard(JetParser& p) : parser(p)
{
    if (++parser.depth_ > kMaxDepth) {
        --parser.depth_;
        parser.fail("the text is nested too deeply");
    }
}

JetExprPtr JetParser::sealed(JetExprPtr e) const
{
    int below = 0;
    for (const auto& arg : e->args) below = std::max(below, arg->depth);
    e->depth = below + 1;
    if (e->depth > kMaxDepth) failAt(peek(), "the expression is nested too deeply");
    return e;
}

const JetToken& JetParser::peek(int ahead) const { return tokens_[std::min(pos_ + size_t(ahead), tokens_.size() - 1)]; }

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
    if (!acceptWord(keyword)) fail(std::string("syntax error: expected ") + keyword);
}

void JetParser::expectSymbol(const char* symbol)
{
    if (!acceptSymbol(symbol)) fail(std::string("syntax error: expected \"") + symbol + "\"");
}

bool JetParser::atName() const
{
    const JetToken& t = peek();
    return t.type == JetToken::Type::QuotedName || (t.type == JetToken::Type::Word && !isReserved(t));
}

std::string JetParser::expectName(const char* what)
{
    if (!atName()) fail(std::string("syntax error: expected ") + what);
    return advance().text;
}

void JetParser::fail(const std::string& what) const { failAt(peek(), what); }

void JetParser::failAt(const JetToken& token, const std::string& what) const
{
    throw JetError(what + " (" + JetLexer::describePosition(text_, token.offset) + ")");
}

JetStatement JetParser::parseStatement()
{
    const JetToken& first = peek();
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
        if (!peek(1).isWord("TABLE")) {
            const std::string what = peek(1).type == JetToken::Type::Word ? " " + upper(peek(1).text) : std::string();
            throw JetError("statement CREATE" + what + " is not accepted: only SELECT, INSERT, UPDATE, DELETE and CREATE TABLE are");
        }
        statement = parseCreateTable();
    } else if (first.type == JetToken::Type::Word) {
        throw JetError("statement " + upper(first.text) + " is not accepted: only SELECT, INSERT, UPDATE, DELETE and CREATE TABLE are");
    } else {
        fail("syntax error: a statement starts with SELECT, INSERT, UPDATE, DELETE or CREATE TABLE");
    }
    if (acceptSymbol(";")) {
        if (peek().type != JetToken::Type::End) {
            const JetToken& next = peek();
            std::string what = next.type == JetToken::Type::Word ? " (" + upper(next.text) + " after \";\")" : std::string();
            failAt(next, "more than one statement in one text" + what + ": only one statement is accepted");
        }
    }
    if (peek().type != JetToken::Type::End) {
        if (oneOf(peek(), kRefused, std::size(kRefused)))
            fail("more than one statement in one text: only one statement is accepted");
        fail("syntax error: unexpected text after the end of the statement");
    }
    return statement;
}

// ---- SELECT ------------------------------------------------------------------------

std::shared_ptr<JetQuery> JetParser::parseQuery()
{
    const DepthGuard guard(*this);
    auto query = std::make_shared<JetQuery>();
    query->parts.push_back(parseCore());
    while (acceptWord("UNION")) {
        query->unionAll.push_back(acceptWord("ALL"));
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
    if (acceptWord("DISTINCT") || acceptWord("DISTINCTROW")) core.distinct = true;
    else acceptWord("ALL");
    if (peek().isWord("TOP")) fail("SELECT TOP is not supported");
    do {
        core.items.push_back(parseSelectItem());
    } while (acceptSymbol(","));
    if (peek().isWord("INTO")) fail("SELECT ... INTO (a make-table query) is not accepted");
    if (acceptWord("FROM")) {
        do {
            core.from.push_back(parseJoined());
        } while (acceptSymbol(","));
    }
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
        if (t.type != JetToken::Type::Word && t.type != JetToken::Type::QuotedName && t.type != JetToken::Type::String)
            fail("syntax error: expected a name after AS");
        item.alias = advance().text;
        if (item.alias.empty()) fail("syntax error: empty name after AS");
    } else if (atName()) {
        fail("syntax error: missing operator, comma or AS before a name");
    }
    return item;
}

std::string JetParser::parseOptionalAlias(bool tableAlias)
{
    if (acceptWord("AS")) return expectName("an alias after AS");
    if (tableAlias && atName() && !isJoinWord(peek())) return advance().text;
    return {};
}

std::unique_ptr<JetSource> JetParser::parseJoined()
{
    auto left = parseSourcePrimary();
    while (true) {
        JetSource::JoinType type = JetSource::JoinType::Inner;
        const JetToken& t = peek();
        if (t.isWord("INNER") && peek(1).isWord("JOIN")) {
            advance();
        } else if ((t.isWord("LEFT") || t.isWord("RIGHT")) && (peek(1).isWord("JOIN") || (peek(1).isWord("OUTER") && peek(2).isWord("JOIN")))) {
            type = t.isWord("LEFT") ? JetSource::JoinType::Left : JetSource::JoinType::Right;
            advance();
            acceptWord("OUTER");
        } else if (t.isWord("JOIN")) {
            // a bare JOIN is an inner join
        } else if (t.isWord("FULL") || t.isWord("CROSS") || t.isWord("NATURAL")) {
            fail(upper(t.text) + " JOIN is not supported");
        } else {
            break;
        }
        expectWord("JOIN");
        auto join = std::make_unique<JetSource>();
        join->kind = JetSource::Kind::Join;
        join->joinType = type;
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
    const DepthGuard guard(*this);
    auto source = std::make_unique<JetSource>();
    source->offset = peek().offset;
    if (acceptSymbol("(")) {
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
    if (peek().isSymbol(".")) fail("tables of other databases are not accepted");
    source->alias = parseOptionalAlias(true);
    return source;
}

// ---- Expressions ---------------------------------------------------------------------

JetExprPtr JetParser::parseExpr()
{
    const DepthGuard guard(*this);
    return parseOr();
}

JetExprPtr JetParser::parseOr()
{
    auto left = parseAnd();
    while (peek().isWord("OR")) {
        const int offset = advance().offset;
        left = sealed(makeBinary("OR", std::move(left), parseAnd(), offset));
    }
    return left;
}

JetExprPtr JetParser::parseAnd()
{
    auto left = parseNot();
    while (peek().isWord("AND")) {
        const int offset = advance().offset;
        left = sealed(makeBinary("AND", std::move(left), parseNot(), offset));
    }
    return left;
}

JetExprPtr JetParser::parseNot()
{
    if (peek().isWord("NOT")) {
        const DepthGuard guard(*this);
        auto e = std::make_unique<JetExpr>();
        e->kind = JetExpr::Kind::Unary;
        e->text = "NOT";
        e->offset = advance().offset;
        e->args.push_back(parseNot());
        return sealed(std::move(e));
    }
    return parseComparison();
}

JetExprPtr JetParser::parseComparison()
{
    auto left = parseConcat();
    while (true) {
        const JetToken& t = peek();
        const int offset = t.offset;
        if (t.type == JetToken::Type::Symbol
            && (t.text == "=" || t.text == "<>" || t.text == "!=" || t.text == "<" || t.text == ">" || t.text == "<="
                || t.text == ">=")) {
            const std::string op = t.text == "!=" ? "<>" : t.text;
            advance();
            left = sealed(makeBinary(op, std::move(left), parseConcat(), offset));
            continue;
        }
        bool negated = false;
        if (t.isWord("NOT") && (peek(1).isWord("LIKE") || peek(1).isWord("BETWEEN") || peek(1).isWord("IN"))) {
            advance();
            negated = true;
        }
        auto e = std::make_unique<JetExpr>();
        e->offset = offset;
        e->negated = negated;
        if (acceptWord("LIKE")) {
            e->kind = JetExpr::Kind::Like;
            e->args.push_back(std::move(left));
            e->args.push_back(parseConcat());
        } else if (acceptWord("BETWEEN")) {
            e->kind = JetExpr::Kind::Between;
            e->args.push_back(std::move(left));
            e->args.push_back(parseConcat());
            expectWord("AND");
            e->args.push_back(parseConcat());
        } else if (acceptWord("IN")) {
            expectSymbol("(");
            e->args.push_back(std::move(left));
            if (peek().isWord("SELECT")) {
                e->kind = JetExpr::Kind::InQuery;
                e->query = parseQuery();
            } else {
                e->kind = JetExpr::Kind::InList;
                do {
                    e->args.push_back(parseExpr());
                } while (acceptSymbol(","));
            }
            expectSymbol(")");
        } else if (!negated && acceptWord("IS")) {
            e->kind = JetExpr::Kind::IsNull;
            e->negated = acceptWord("NOT");
            expectWord("NULL");
            e->args.push_back(std::move(left));
        } else {
            return left;
        }
        left = sealed(std::move(e));
    }
}

JetExprPtr JetParser::parseConcat()
{
    auto left = parseAdditive();
    while (peek().isSymbol("&")) {
        const int offset = advance().offset;
        left = sealed(makeBinary("&", std::move(left), parseAdditive(), offset));
    }
    return left;
}

JetExprPtr JetParser::parseAdditive()
{
    auto left = parseMod();
    while (peek().isSymbol("+") || peek().isSymbol("-")) {
        const JetToken& t = advance();
        const std::string op = t.text;
        left = sealed(makeBinary(op, std::move(left), parseMod(), t.offset));
    }
    return left;
}

JetExprPtr JetParser::parseMod()
{
    auto left = parseIntDiv();
    while (peek().isWord("MOD")) {
        const int offset = advance().offset;
        left = sealed(makeBinary("MOD", std::move(left), parseIntDiv(), offset));
    }
    return left;
}

JetExprPtr JetParser::parseIntDiv()
{
    auto left = parseMultiplicative();
    while (peek().isSymbol("\\")) {
        const int offset = advance().offset;
        left = sealed(makeBinary("\\", std::move(left), parseMultiplicative(), offset));
    }
    return left;
}

JetExprPtr JetParser::parseMultiplicative()
{
    auto left = parseUnary();
    while (peek().isSymbol("*") || peek().isSymbol("/")) {
        const JetToken& t = advance();
        const std::string op = t.text;
        left = sealed(makeBinary(op, std::move(left), parseUnary(), t.offset));
    }
    return left;
}

JetExprPtr JetParser::parseUnary()
{
    if (peek().isSymbol("-") || peek().isSymbol("+")) {
        const DepthGuard guard(*this);
        auto e = std::make_unique<JetExpr>();
        e->kind = JetExpr::Kind::Unary;
        const JetToken& t = advance();
        e->text = t.text;
        e->offset = t.offset;
        e->args.push_back(parseUnary());
        return sealed(std::move(e));
    }
    return parsePower();
}

JetExprPtr JetParser::parsePower()
{
    auto left = parsePrimary();
    while (peek().isSymbol("^")) {
        const int offset = advance().offset;
        JetExprPtr right;
        if (peek().isSymbol("-") || peek().isSymbol("+")) right = parseUnary();
        else right = parsePrimary();
        left = sealed(makeBinary("^", std::move(left), std::move(right), offset));
    }
    return left;
}

JetExprPtr JetParser::parsePrimary()
{
    const JetToken& t = peek();
    auto e = std::make_unique<JetExpr>();
    e->offset = t.offset;
    switch (t.type) {
    case JetToken::Type::Number:
        e->kind = JetExpr::Kind::Number;
        e->text = advance().text;
        return e;
    case JetToken::Type::String:
        e->kind = JetExpr::Kind::String;
        e->text = advance().text;
        return e;
    case JetToken::Type::Date:
        e->kind = JetExpr::Kind::Date;
        e->text = advance().text;
        return e;
    case JetToken::Type::Symbol:
        if (t.isSymbol("(")) {
            advance();
            if (peek().isWord("SELECT")) {
                e->kind = JetExpr::Kind::Subquery;
                e->query = parseQuery();
            } else {
                e->kind = JetExpr::Kind::Paren;
                e->args.push_back(parseExpr());
            }
            expectSymbol(")");
            return sealed(std::move(e));
        }
        fail("syntax error: expected a value");
    case JetToken::Type::End:
        fail("syntax error: the text ends where a value is expected");
    case JetToken::Type::Word:
    case JetToken::Type::QuotedName:
        break;
    }
    if (t.type == JetToken::Type::Word) {
        if (t.isWord("NULL")) {
            advance();
            e->kind = JetExpr::Kind::Null;
            return e;
        }
        if (t.isWord("TRUE") || t.isWord("FALSE")) {
            e->kind = JetExpr::Kind::Boolean;
            e->text = t.isWord("TRUE") ? "true" : "false";
            advance();
            return e;
        }
        if (t.isWord("EXISTS")) {
            advance();
            expectSymbol("(");
            if (!peek().isWord("SELECT")) fail("syntax error: expected SELECT after EXISTS (");
            e->kind = JetExpr::Kind::Exists;
            e->query = parseQuery();
            expectSymbol(")");
            return e;
        }
        if (peek(1).isSymbol("(")) {
            if (isReserved(t)) fail("syntax error: " + upper(t.text) + " cannot stand here");
            return parseFunction(advance());
        }
        if (isReserved(t)) fail("syntax error: unexpected " + upper(t.text));
    }
    e->kind = JetExpr::Kind::Column;
    e->text = advance().text;
    if (peek().isSymbol(".")) {
        advance();
        const JetToken& name = peek();
        if (name.type != JetToken::Type::Word && name.type != JetToken::Type::QuotedName)
            fail("syntax error: expected a field name after \".\"");
        e->qualifier = e->text;
        e->text = advance().text;
    }
    return e;
}

JetExprPtr JetParser::parseFunction(const JetToken& name)
{
    auto e = std::make_unique<JetExpr>();
    e->kind = JetExpr::Kind::Function;
    e->text = name.text;
    e->offset = name.offset;
    expectSymbol("(");
    if (acceptSymbol(")")) return e;
    if (peek().isSymbol("*") && peek(1).isSymbol(")")) {
        auto star = std::make_unique<JetExpr>();
        star->kind = JetExpr::Kind::Star;
        star->offset = advance().offset;
        e->args.push_back(std::move(star));
        expectSymbol(")");
        return e;
    }
    if (acceptWord("DISTINCT")) e->distinct = true;
    do {
        e->args.push_back(parseExpr());
    } while (acceptSymbol(","));
    expectSymbol(")");
    return sealed(std::move(e));
}

// ---- Other statements ----------------------------------------------------------------

std::vector<std::string> JetParser::parseNameList()
{
    std::vector<std::string> names;
    expectSymbol("(");
    do {
        names.push_back(expectName("a field name"));
    } while (acceptSymbol(","));
    expectSymbol(")");
    return names;
}

JetStatement JetParser::parseInsert()
{
    JetStatement s;
    s.kind = JetStatement::Kind::Insert;
    expectWord("INSERT");
    expectWord("INTO");
    s.table = expectName("a table name after INSERT INTO");
    if (peek().isSymbol("(")) s.columns = parseNameList();
    if (acceptWord("VALUES")) {
        do {
            expectSymbol("(");
            std::vector<JetExprPtr> row;
            do {
                row.push_back(parseExpr());
            } while (acceptSymbol(","));
            expectSymbol(")");
            s.values.push_back(std::move(row));
        } while (acceptSymbol(","));
    } else if (peek().isWord("SELECT")) {
        s.query = parseQuery();
    } else {
        fail("syntax error: expected VALUES or SELECT");
    }
    return s;
}

JetStatement JetParser::parseUpdate()
{
    JetStatement s;
    s.kind = JetStatement::Kind::Update;
    expectWord("UPDATE");
    s.table = expectName("a table name after UPDATE");
    if (peek().isSymbol(",") || peek().isWord("INNER") || peek().isWord("LEFT") || peek().isWord("RIGHT"))
        fail("UPDATE of more than one table is not supported");
    expectWord("SET");
    do {
        std::string column = expectName("a field name");
        if (acceptSymbol(".")) {
            if (strcasecmp(column.c_str(), s.table.c_str()) != 0) fail("UPDATE may set fields of its own table only");
            column = expectName("a field name");
        }
        expectSymbol("=");
        s.assignments.emplace_back(column, parseExpr());
    } while (acceptSymbol(","));
    if (acceptWord("WHERE")) s.where = parseExpr();
    return s;
}

JetStatement JetParser::parseDelete()
{
    JetStatement s;
    s.kind = JetStatement::Kind::Delete;
    expectWord("DELETE");
    if (acceptSymbol("*")) {
        // DELETE * FROM t
    } else if (atName() && peek(1).isSymbol(".") && peek(2).isSymbol("*")) {
        advance();
        advance();
        advance();
    }
    expectWord("FROM");
    s.table = expectName("a table name after DELETE FROM");
    if (peek().isSymbol(",") || peek().isWord("INNER") || peek().isWord("LEFT") || peek().isWord("RIGHT"))
        fail("DELETE from more than one table is not supported");
    if (acceptWord("WHERE")) s.where = parseExpr();
    return s;
}

JetStatement JetParser::parseCreateTable()
{
    JetStatement s;
    s.kind = JetStatement::Kind::CreateTable;
    expectWord("CREATE");
    expectWord("TABLE");
    s.table = expectName("a table name after CREATE TABLE");
    expectSymbol("(");
    do {
        if (acceptWord("CONSTRAINT")) {
            expectName("a constraint name");
            if (acceptWord("PRIMARY")) {
                expectWord("KEY");
                s.primaryKeys.push_back(parseNameList());
            } else {
                expectWord("UNIQUE");
                s.uniqueKeys.push_back(parseNameList());
            }
            continue;
        }
        if (peek().isWord("PRIMARY") && peek(1).isWord("KEY") && peek(2).isSymbol("(")) {
            advance();
            advance();
            s.primaryKeys.push_back(parseNameList());
            continue;
        }
        JetColumnDef def;
        def.name = expectName("a field name");
        if (peek().type != JetToken::Type::Word) fail("syntax error: expected a data type");
        def.type = advance().text;
        if (acceptSymbol("(")) {
            if (peek().type != JetToken::Type::Number) fail("syntax error: expected a size");
            advance();
            if (acceptSymbol(",")) {
                if (peek().type != JetToken::Type::Number) fail("syntax error: expected a scale");
                advance();
            }
            expectSymbol(")");
        }
        while (true) {
            if (acceptWord("NOT")) {
                expectWord("NULL");
                def.notNull = true;
            } else if (acceptWord("NULL")) {
            } else if (acceptWord("PRIMARY")) {
                expectWord("KEY");
                def.primaryKey = true;
            } else if (acceptWord("UNIQUE")) {
                def.unique = true;
            } else if (acceptWord("CONSTRAINT")) {
                expectName("a constraint name");
            } else {
                break;
            }
        }
        s.columnDefs.push_back(std::move(def));
    } while (acceptSymbol(","));
    expectSymbol(")");
    return s;
}

} // namespace zorvex
