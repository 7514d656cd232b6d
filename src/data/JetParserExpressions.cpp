// Expressions of the Jet dialect, by precedence from Or down to the primaries.
#include "data/JetParser.h"

#include "data/JetError.h"

namespace zorvex {

// This is the only entry into an expression, and every nested "(" or subquery comes back through
// it or parseQuery, so the guard counts each level. The levels run from loosest to tightest: OR,
// AND, NOT, comparisons with LIKE, BETWEEN, IN and IS, then &, then + and -, then MOD, then \,
// then * and /, then the unary sign, then ^.
JetExprPtr JetParser::parseExpr()
{
    const DepthGuard guard(*this);
    return parseOr();
}

JetExprPtr JetParser::parseOr()
{
    auto left = parseAnd();
    // The loop builds a left-associative chain: "a OR b OR c" gives OR(OR(a,b),c).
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
    // "NOT NOT x" recurses once per NOT, and the guard counts each one.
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
        // Comparisons chain to the left: "a = b < c" gives <(=(a,b),c). "!=" is stored as "<>", so
        // later code sees a single spelling.
        if (t.type == JetToken::Type::Symbol
            && (t.text == "=" || t.text == "<>" || t.text == "!=" || t.text == "<" || t.text == ">" || t.text == "<="
                || t.text == ">=")) {
            const std::string op = t.text == "!=" ? "<>" : t.text;
            advance();
            left = sealed(makeBinary(op, std::move(left), parseConcat(), offset));
            continue;
        }
        bool negated = false;
        // NOT is taken here only before LIKE, BETWEEN or IN. Any other NOT is left unconsumed and
        // ends the comparison.
        if (t.isWord("NOT") && (peek(1).isWord("LIKE") || peek(1).isWord("BETWEEN") || peek(1).isWord("IN"))) {
            advance();
            negated = true;
        }
        // The node is built before its kind is known, and it is dropped when no operator follows.
        auto e = std::make_unique<JetExpr>();
        e->offset = offset;
        e->negated = negated;
        if (acceptWord("LIKE")) {
            e->kind = JetExpr::Kind::Like;
            e->args.push_back(std::move(left));
            // The arguments are subject then pattern for LIKE, and subject, low, high for BETWEEN.
            // The bounds are read at the & level, so the AND of BETWEEN is never taken as a
            // logical AND: "x BETWEEN 1 AND 5 AND y" gives AND(Between(x,1,5), y).
            e->args.push_back(parseConcat());
        } else if (acceptWord("BETWEEN")) {
            e->kind = JetExpr::Kind::Between;
            e->args.push_back(std::move(left));
            e->args.push_back(parseConcat());
            expectWord("AND");
            e->args.push_back(parseConcat());
        } else if (acceptWord("IN")) {
            // The subject is args[0]. A list adds one arg per item, while a subquery goes into
            // query. "IN ()" fails, because a list needs at least one value.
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
    // & binds looser than + and -, so "a & b + c" gives &(a, +(b,c)).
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
    // The sign binds looser than ^, so "-2^2" gives -(2^2). Repeated signs recurse, and the guard
    // counts each one.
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
    // ^ chains to the left: "2^3^2" gives (2^3)^2. A signed right operand is read through
    // parseUnary, so "2^-1" gives ^(2, -(1)).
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
    // Literal leaves are returned without sealed and keep their default depth.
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
        // A subquery and a parenthesized value are both sealed, so their depth counts in the
        // enclosing tree.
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
        // fail never returns, so this case does not fall through into the End case.
        fail("syntax error: expected a value");
    case JetToken::Type::End:
        fail("syntax error: the text ends where a value is expected");
    case JetToken::Type::Word:
    case JetToken::Type::QuotedName:
        break;
    }
    if (t.type == JetToken::Type::Word) {
        // NULL, TRUE, FALSE and EXISTS are reserved words, so they are checked before the reserved
        // test below refuses them.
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
        // A word followed by "(" is a function call. A reserved word there, as in "AND (x)", is
        // refused by name.
        if (peek(1).isSymbol("(")) {
            if (isReserved(t)) fail("syntax error: " + upper(t.text) + " cannot stand here");
            return parseFunction(advance());
        }
        if (isReserved(t)) fail("syntax error: unexpected " + upper(t.text));
    }
    // A column is a bracketed name or a non-reserved Word. After ".", any Word is accepted as the
    // field, so "t.f" gives qualifier t and text f.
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

// The name token has already been consumed by the caller. "f()" returns with no arguments and
// unsealed. "count(*)" gets a Star argument, but only when ")" follows the "*" directly.
// "count(DISTINCT x)" sets distinct.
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

} // namespace zorvex
