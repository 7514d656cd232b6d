// Expressions of the Jet dialect written as SQLite expressions.
#include "data/JetEmitter.h"

#include "data/JetError.h"
#include "data/JetLexer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <strings.h>

namespace zorvex {

namespace {

// Bool counts as numeric because Jet truth values are the integers -1 and 0, the same numbers
// emitExpr writes for True and False.
bool isNumeric(JetType t) { return t == JetType::Integer || t == JetType::Real || t == JetType::Bool; }
bool isWhole(JetType t) { return t == JetType::Integer || t == JetType::Bool; }

// Type of +, -, * on two operands that SQLite adds as numbers.
JetType arithmeticType(JetType a, JetType b)
{
    // Null is checked first, so Null + 1 is typed Null rather than Unknown.
    if (a == JetType::Null || b == JetType::Null) return JetType::Null;
    // Examples: Integer with Bool gives Integer, Integer with Real gives Real, and Text with
    // Integer falls through to Unknown.
    if (isWhole(a) && isWhole(b)) return JetType::Integer;
    if (isNumeric(a) && isNumeric(b)) return JetType::Real;
    return JetType::Unknown;
}

// Type of a value that is one of two (IIf, Nz, the parts of a UNION).
JetType commonType(JetType a, JetType b)
{
    // A Null side takes the other side's type, so IIf(c, Null, 5) is Integer; two Nulls stay Null.
    if (a == JetType::Null) return b;
    if (b == JetType::Null) return a;
    if (a == b) return a;
    // Integer with Bool merges to Integer and Real with Integer to Real; any other mix, such as
    // Text with Date, is Unknown.
    if (isWhole(a) && isWhole(b)) return JetType::Integer;
    if (isNumeric(a) && isNumeric(b)) return JetType::Real;
    return JetType::Unknown;
}

std::string lower(std::string s)
{
    // Each char is cast to unsigned char before tolower, so bytes above 127 never reach tolower as
    // negative values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

JetType numberLiteralType(const std::string& text)
{
    // Any character other than a digit, such as a point or an exponent, types the literal Real:
    // "1.5" and "1e3" are Real.
    if (text.find_first_not_of("0123456789") != std::string::npos) return JetType::Real;
    // errno is cleared first because strtoll only sets it on failure; a digit string past the
    // int64 maximum, such as "9223372036854775808", sets ERANGE and is typed Real.
    errno = 0;
    std::strtoll(text.c_str(), nullptr, 10);
    return errno == ERANGE ? JetType::Real : JetType::Integer;
}

const JetExpr& unwrapParens(const JetExpr& e)
{
    // Follows args[0] through each Paren node; a Paren holds exactly the one expression inside it.
    const JetExpr* x = &e;
    while (x->kind == JetExpr::Kind::Paren) x = x->args[0].get();
    return *x;
}

// The digits of 2^63, one more than the greatest integer, with or without leading zeros.
bool isTwoToThe63(const std::string& digits)
{
    // Leading zeros are skipped, so "09223372036854775808" also matches; a text of only zeros
    // gives npos and false.
    const size_t first = digits.find_first_not_of('0');
    return first != std::string::npos && digits.compare(first, std::string::npos, "9223372036854775808") == 0;
}

// A number literal's value as SQLite reads the literal: whole numbers that fit 64 bits are
// integers, others reals (the nearest double to the text); nullopt past a double's range.
std::optional<Value> numberValue(const std::string& text)
{
    const char* const end = text.data() + text.size();
    // numberLiteralType has already ruled out overflow here, and from_chars must still consume the
    // whole text to yield an integer.
    if (numberLiteralType(text) == JetType::Integer) {
        std::int64_t whole = 0;
        const auto [stop, error] = std::from_chars(text.data(), end, whole);
        if (error == std::errc() && stop == end) return Value(whole);
        return std::nullopt;
    }
    // from_chars gives the nearest double; a text such as "1e400" reports out of range and yields
    // nullopt.
    double real = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, real);
    if (error == std::errc() && stop == end) return Value(real);
    return std::nullopt;
}

} // namespace

// Public name for commonType, so the rest of the emitter merges types by the same rules.
JetType jetCommonType(JetType a, JetType b) { return commonType(a, b); }

std::optional<Value> jetPlainValue(const JetExpr& e)
{
    switch (e.kind) {
    case JetExpr::Kind::Number: return numberValue(e.text);
    case JetExpr::Kind::String:
    case JetExpr::Kind::Date: return Value(QString::fromStdString(e.text));  // dates as the ISO text they are stored as
    case JetExpr::Kind::Null: return Value();
    // True is -1 and False is 0, matching the text that emitExpr writes for Boolean literals.
    case JetExpr::Kind::Boolean: return Value(std::int64_t(e.text == "true" ? -1 : 0));
    // Parentheses do not change the value, so (5) reads as 5.
    case JetExpr::Kind::Paren: return jetPlainValue(*e.args[0]);
    case JetExpr::Kind::Unary: {
        // Only a sign is folded. NOT, a sign before a non-literal, and a sign before text or Null
        // all give nullopt.
        if (e.text != "-" && e.text != "+") return std::nullopt;
        const std::optional<Value> v = jetPlainValue(*e.args[0]);
        if (!v || !v->isNumber()) return std::nullopt;
        if (e.text == "+") return v;
        // SQLite reads a minus before 9223372036854775808 as the least integer, and turns the
        // negation of that integer into a real.
        constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
        // The operand's text is checked, not its value, because numberValue reads
        // 9223372036854775808 as a real. Both -9223372036854775808 and -(9223372036854775808)
        // therefore give the least integer.
        const JetExpr& operand = unwrapParens(*e.args[0]);
        if (operand.kind == JetExpr::Kind::Number && isTwoToThe63(operand.text)) return Value(least);
        // A real operand only flips its sign: -2.5 stays real.
        if (!v->isInteger()) return Value(-v->toDouble());
        // Negating the least integer would overflow int64, so -(-9223372036854775808) becomes the
        // real 9223372036854775808.0.
        return v->toInt() == least ? Value(-double(least)) : Value(-v->toInt());
    }
    default: return std::nullopt;
    }
}

bool jetIsPredicate(const JetExpr& e)
{
    switch (e.kind) {
    case JetExpr::Kind::Binary:
        // AND/OR counts as a predicate only when both sides are one. "a = 1 AND 5" does not, so
        // emitBinary writes it bit by bit in a value.
        if (e.text == "AND" || e.text == "OR") return jetIsPredicate(*e.args[0]) && jetIsPredicate(*e.args[1]);
        // Arithmetic and concatenation operators are values, not predicates.
        return e.text == "=" || e.text == "<>" || e.text == "<" || e.text == ">" || e.text == "<=" || e.text == ">=";
    case JetExpr::Kind::Unary:
        // NOT of a number is its bitwise complement, a value; only NOT of a predicate counts as a
        // predicate.
        return e.text == "NOT" && jetIsPredicate(*e.args[0]);
    case JetExpr::Kind::Paren:
        return jetIsPredicate(*e.args[0]);
    case JetExpr::Kind::Between:
    case JetExpr::Kind::InList:
    case JetExpr::Kind::InQuery:
    case JetExpr::Kind::IsNull:
    case JetExpr::Kind::Like:
    case JetExpr::Kind::Exists:
    // These four kinds are conditions written by the rewrite passes.
    case JetExpr::Kind::AnyRows:
    case JetExpr::Kind::Among:
    case JetExpr::Kind::AllOf:
    case JetExpr::Kind::AnyOf:
        return true;
    default:
        return false;
    }
}

bool jetSameExpr(const JetExpr& a, const JetExpr& b)
{
    // Parentheses are ignored on both sides, so (a) matches a.
    const JetExpr* x = &a;
    const JetExpr* y = &b;
    while (x->kind == JetExpr::Kind::Paren) x = x->args[0].get();
    while (y->kind == JetExpr::Kind::Paren) y = y->args[0].get();
    if (x->kind != y->kind || x->negated != y->negated || x->distinct != y->distinct) return false;
    // String literals compare exactly, since texts compare case-sensitively. Names, operators and
    // number texts compare through jetSameName, without regard to case.
    if (x->kind == JetExpr::Kind::String ? x->text != y->text : !jetSameName(x->text, y->text)) return false;
    if (!jetSameName(x->qualifier, y->qualifier) || x->args.size() != y->args.size()) return false;
    // Any sub-select makes two expressions unequal, even one node compared with itself, because
    // queries are not compared.
    if (x->query || y->query) return false;
    // Arguments are compared pairwise in order, each one recursively.
    for (size_t i = 0; i < x->args.size(); ++i)
        if (!jetSameExpr(*x->args[i], *y->args[i])) return false;
    return true;
}

// Bool is stored as an Integer column kind; Null, Unknown and any other type map to Unknown.
ColumnKind jetColumnKind(JetType type)
{
    switch (type) {
    case JetType::Integer:
    case JetType::Bool:
        return ColumnKind::Integer;
    case JetType::Real:
        return ColumnKind::Real;
    case JetType::Text:
        return ColumnKind::Text;
    case JetType::Date:
        return ColumnKind::Date;
    default:
        return ColumnKind::Unknown;
    }
}

void JetEmitter::fail(int offset, const std::string& what) const
{
    // A negative offset means there is no source position, so the message goes out bare. Otherwise
    // JetLexer::describePosition names the place in text_. Both paths throw.
    if (offset < 0) throw JetError(what);
    throw JetError(what + " (" + JetLexer::describePosition(text_, offset) + ")");
}

JetEmitter::Sql JetEmitter::asContext(Sql predicate, Context context) const
{
    // The result is typed Bool in both contexts.
    predicate.type = JetType::Bool;
    // SQLite predicates give 1 or 0. In a value they are negated to Jet's -1 or 0, so "(a = b)"
    // becomes "(-(a = b))", and Null stays Null.
    if (context == Context::Value) predicate.sql = "(-" + predicate.sql + ")";
    return predicate;
}

JetEmitter::Sql JetEmitter::emitExpr(const JetExpr& e, const JetScope& scope, Context context)
{
    using K = JetExpr::Kind;
    // Context passes on through Paren, Unary, Binary and the predicate kinds; literals and columns
    // ignore it.
    switch (e.kind) {
    case K::Number:
        // The number text is written unchanged; "10" is typed Integer and "10.5" Real.
        return {e.text, numberLiteralType(e.text)};
    case K::String:
        return {jetQuoteText(e.text), JetType::Text};
    case K::Date:
        // Date literals are quoted text typed Date, which lets emitArithmetic route them through
        // julianday.
        return {jetQuoteText(e.text), JetType::Date};
    case K::Null:
        return {"NULL", JetType::Null};
    case K::Boolean:
        // True is written as -1 in a condition too; SQLite treats any non-zero value as true.
        return {e.text == "true" ? "-1" : "0", JetType::Bool};
    case K::Column:
        return emitColumn(e, scope);
    case K::Star:
        // fail never returns, so this case does not fall through into Paren.
        fail(e.offset, "syntax error: * stands only in Count(*) or as the whole select list");
    case K::Paren:
        // No parentheses are added: every composite form already wraps itself.
        return emitExpr(*e.args[0], scope, context);
    case K::Unary:
        return emitUnary(e, scope, context);
    case K::Binary:
        return emitBinary(e, scope, context);
    case K::Function:
        return emitFunction(e, scope);
    case K::Between: {
        // BETWEEN operands are values, so a comparison used as a bound becomes -1 or 0.
        const Sql v = emitExpr(*e.args[0], scope, Context::Value);
        const Sql lo = emitExpr(*e.args[1], scope, Context::Value);
        const Sql hi = emitExpr(*e.args[2], scope, Context::Value);
        return asContext({"(" + v.sql + (e.negated ? " NOT" : "") + " BETWEEN " + lo.sql + " AND " + hi.sql + ")"}, context);
    }
    case K::InList: {
        // args[0] is the tested value and args[1] onward form the list.
        std::string sql = "(" + emitExpr(*e.args[0], scope, Context::Value).sql + (e.negated ? " NOT IN (" : " IN (");
        for (size_t i = 1; i < e.args.size(); ++i)
            sql += (i > 1 ? ", " : "") + emitExpr(*e.args[i], scope, Context::Value).sql;
        return asContext({sql + "))"}, context);
    }
    case K::InQuery: {
        const Sql v = emitExpr(*e.args[0], scope, Context::Value);
        // The sub-select gets this scope as its outer one, so it may name fields of the enclosing
        // query.
        const QueryOut q = emitQuery(*e.query, &scope);
        // The field count is known only once the sub-select has been emitted, so the check comes
        // after.
        if (q.columns.size() != 1) fail(e.offset, "the sub-select of IN must select one field");
        return asContext({"(" + v.sql + (e.negated ? " NOT IN (" : " IN (") + q.sql + "))"}, context);
    }
    case K::IsNull: {
        const Sql v = emitExpr(*e.args[0], scope, Context::Value);
        return asContext({"(" + v.sql + (e.negated ? " IS NOT NULL)" : " IS NULL)")}, context);
    }
    case K::Like: {
        const Sql v = emitExpr(*e.args[0], scope, Context::Value);
        const JetExpr& pattern = *e.args[1];
        // Only a written pattern is rewritten; a pattern computed from fields or expressions is
        // left to LIKE.
        if (pattern.kind == JetExpr::Kind::String) {
            // Texts compare case-sensitively, LIKE included: a written pattern becomes a GLOB.
            std::string glob;
            // % and _ become GLOB's * and ?, and GLOB's own wildcards are bracketed to stand for
            // themselves. For example, 'A%_b*' becomes 'A*?b[*]'.
            for (char c : pattern.text) {
                if (c == '%') glob += '*';
                else if (c == '_') glob += '?';
                else if (c == '*' || c == '?' || c == '[') glob += std::string("[") + c + "]";
                else glob += c;
            }
            return asContext({"(" + v.sql + (e.negated ? " NOT GLOB " : " GLOB ") + jetQuoteText(glob) + ")"}, context);
        }
        const Sql p = emitExpr(pattern, scope, Context::Value);
        return asContext({"(" + v.sql + (e.negated ? " NOT LIKE " : " LIKE ") + p.sql + ")"}, context);
    }
    case K::Exists: {
        // EXISTS accepts a sub-select with any number of fields.
        const QueryOut q = emitQuery(*e.query, &scope);
        return asContext({"(EXISTS (" + q.sql + "))"}, context);
    }
    case K::Subquery: {
        const QueryOut q = emitQuery(*e.query, &scope);
        if (q.columns.size() != 1) fail(e.offset, "a sub-select used as a value must select one field");
        // The value takes the type of the sub-select's one field.
        return {"(" + q.sql + ")", q.columns[0].type};
    }
    case K::AnyRows:
    case K::Among:
    case K::AllOf:
    case K::AnyOf:
        return emitPassCondition(e, scope, context);
    }
    fail(e.offset, "unsupported expression");
}

JetEmitter::Sql JetEmitter::emitPassCondition(const JetExpr& e, const JetScope& scope, Context context)
{
    using K = JetExpr::Kind;
    std::string sql;
    switch (e.kind) {
    case K::AnyRows:
        // e.text names a table; the condition holds when that table has any row.
        sql = "EXISTS (SELECT 1 FROM " + jetQuoteName(e.text) + ")";
        break;
    case K::Among: {
        // value IN (SELECT field FROM tables WHERE conditions): one field, no name for it.
        const JetSelectCore& core = e.query->parts.at(0);
        // The tested value is emitted in the outer scope. The selected field and the WHERE
        // conditions are emitted in the inner scope, built from the part's FROM with this scope
        // around it.
        const JetScope inner = scopeOf(core, &scope);
        std::string from;
        for (const auto& source : core.from) from += (from.empty() ? "" : ", ") + emitSource(*source, inner);
        sql = emitExpr(*e.args[0], scope, Context::Value).sql + " IN (SELECT "
              + emitExpr(*core.items.at(0).expr, inner, Context::Value).sql + " FROM " + from;
        if (core.where) sql += " WHERE " + emitExpr(*core.where, inner, Context::Condition).sql;
        sql += ")";
        break;
    }
    case K::AllOf:
        // Each argument is emitted as a condition, and the arguments are joined with AND.
        for (const JetExprPtr& arg : e.args) sql += (sql.empty() ? "" : " AND ") + emitExpr(*arg, scope, Context::Condition).sql;
        break;
    case K::AnyOf:
        // Each argument is emitted as a condition, and the arguments are joined with OR inside one
        // pair of parentheses: (a OR b OR c).
        for (const JetExprPtr& arg : e.args) sql += (sql.empty() ? "(" : " OR ") + emitExpr(*arg, scope, Context::Condition).sql;
        sql += ")";
        break;
    default:
        fail(e.offset, "unsupported expression");
    }
    // As for the other predicates, the result is typed Bool and becomes -1/0 in a value.
    return asContext({sql}, context);
}

JetEmitter::Sql JetEmitter::emitColumn(const JetExpr& e, const JetScope& scope)
{
    std::optional<JetScope::Resolved> r;
    try {
        // resolve may throw JetError; it is rethrown through fail so the message gains this
        // column's position.
        r = scope.resolve(e.qualifier, e.text);
    } catch (const JetError& error) {
        fail(e.offset, error.what());
    }
    // A field in the FROM scope wins over a result alias of the same name.
    if (r) return {r->sql, r->type};
    // ORDER BY and HAVING may name a result column by its alias.
    for (const JetScope* s = &scope; s; s = s->outer) {
        // A negative index means this scope has no result column of that name.
        const int index = s->resultIndex(e.text);
        if (index >= 0) {
            const JetResultColumn& c = (*s->results)[size_t(index)];
            return {"(" + c.sql + ")", c.type};
        }
    }
    // The name is neither a field nor an alias anywhere in the chain.
    fail(e.offset, "unknown field " + e.text);
}

JetEmitter::Sql JetEmitter::emitUnary(const JetExpr& e, const JetScope& scope, Context context)
{
    const JetExpr& operand = *e.args[0];
    if (e.text == "NOT") {
        // In a condition, NOT stays SQL's logical NOT.
        if (context == Context::Condition)
            return {"(NOT " + emitExpr(operand, scope, Context::Condition).sql + ")", JetType::Bool};
        // In a value, NOT of a predicate stays logical and is then turned into -1/0 by asContext.
        if (jetIsPredicate(operand))
            return asContext({"(NOT " + emitExpr(operand, scope, Context::Condition).sql + ")"}, context);
        // Not of a number is its bitwise complement: Not 0 = -1, Not -1 = 0.
        return {"(~" + emitExpr(operand, scope, Context::Value).sql + ")", JetType::Integer};
    }
    // Every other unary is a sign, and its operand is always a value.
    Sql v = emitExpr(operand, scope, Context::Value);
    // Unary plus returns its operand unchanged, keeping its type, even Text.
    if (e.text == "+") return v;
    JetType type = v.type;
    // -True is 1, so a negated Bool becomes Integer. Text and Date become Unknown, and Null stays
    // Null.
    if (type == JetType::Bool) type = JetType::Integer;
    else if (!isNumeric(type) && type != JetType::Null) type = JetType::Unknown;
    // A space after the minus: "--" before a negative operand would begin a comment.
    return {"(- " + v.sql + ")", type};
}

JetEmitter::Sql JetEmitter::emitBinary(const JetExpr& e, const JetScope& scope, Context context)
{
    const std::string& op = e.text;
    const JetExpr& left = *e.args[0];
    const JetExpr& right = *e.args[1];
    if (op == "AND" || op == "OR") {
        // AND/OR follows the same three ways as NOT: logical in a condition, logical then -1/0
        // over predicates in a value, and otherwise bitwise.
        if (context == Context::Condition) {
            const Sql a = emitExpr(left, scope, Context::Condition);
            const Sql b = emitExpr(right, scope, Context::Condition);
            return {"(" + a.sql + " " + op + " " + b.sql + ")", JetType::Bool};
        }
        if (jetIsPredicate(left) && jetIsPredicate(right)) {
            const Sql a = emitExpr(left, scope, Context::Condition);
            const Sql b = emitExpr(right, scope, Context::Condition);
            return asContext({"(" + a.sql + " " + op + " " + b.sql + ")"}, context);
        }
        // And/Or of numbers work bit by bit, which keeps -1/0 truth values right.
        const Sql a = emitExpr(left, scope, Context::Value);
        const Sql b = emitExpr(right, scope, Context::Value);
        // Examples: 5 AND 3 gives 1, -1 AND 0 gives 0, and -1 OR 0 gives -1; the result is always
        // Integer.
        return {"(" + a.sql + (op == "AND" ? " & " : " | ") + b.sql + ")", JetType::Integer};
    }
    // Operands are always values, so (a = b) = True compares (-(a = b)) with -1.
    const Sql a = emitExpr(left, scope, Context::Value);
    const Sql b = emitExpr(right, scope, Context::Value);
    if (op == "=" || op == "<>" || op == "<" || op == ">" || op == "<=" || op == ">=")
        return asContext({"(" + a.sql + " " + op + " " + b.sql + ")"}, context);
    return emitArithmetic(op, a, b, e);
}

JetEmitter::Sql JetEmitter::emitArithmetic(const std::string& op, const Sql& a, const Sql& b, const JetExpr& e)
{
    // dates is read only by the '-' fallback, to type a mix with a date as Unknown.
    const bool dates = a.type == JetType::Date || b.type == JetType::Date;
    if (op == "+") {
        // Null on either side gives NULL outright; the other operand's SQL is dropped.
        if (a.type == JetType::Null || b.type == JetType::Null) return {"NULL", JetType::Null};
        if (isNumeric(a.type) && isNumeric(b.type)) return {"(" + a.sql + " + " + b.sql + ")", arithmeticType(a.type, b.type)};
        // Two known texts are joined with ||: 'a' + 'b' becomes ('a' || 'b').
        if (a.type == JetType::Text && b.type == JetType::Text) return {"(" + a.sql + " || " + b.sql + ")", JetType::Text};
        // A date plus a number of days is computed through julianday, and date() turns the result
        // back into date text.
        if (a.type == JetType::Date && isNumeric(b.type)) return {"date(julianday(" + a.sql + ") + " + b.sql + ")", JetType::Date};
        if (isNumeric(a.type) && b.type == JetType::Date) return {"date(julianday(" + b.sql + ") + " + a.sql + ")", JetType::Date};
        // A type only known per row: joins texts, adds numbers and numeric texts.
        return {"jet_add(" + a.sql + ", " + b.sql + ")", JetType::Unknown};
    }
    if (op == "-") {
        if (a.type == JetType::Date && b.type == JetType::Date)
            return {"(julianday(" + a.sql + ") - julianday(" + b.sql + "))", JetType::Real};
        if (a.type == JetType::Date && isNumeric(b.type)) return {"date(julianday(" + a.sql + ") - " + b.sql + ")", JetType::Date};
        // Examples: Integer - Real is typed Real, and Date - Text is typed Unknown.
        return {"(" + a.sql + " - " + b.sql + ")", dates ? JetType::Unknown : arithmeticType(a.type, b.type)};
    }
    if (op == "*") return {"(" + a.sql + " * " + b.sql + ")", arithmeticType(a.type, b.type)};
    if (op == "/") {
        // Always a floating-point division: 1/1000 is 0.001.
        if (a.type == JetType::Real || b.type == JetType::Real) return {"(" + a.sql + " / " + b.sql + ")", JetType::Real};
        // A whole-number literal on either side is written as a real one: GFora/10 -> GFora / 10.0.
        auto literal = [](const JetExpr& x) {
            return x.kind == JetExpr::Kind::Number && numberLiteralType(x.text) == JetType::Integer;
        };
        // The raw argument nodes are tested, so 7 / 2 becomes (7 / 2.0) = 3.5, while a
        // parenthesized literal is a Paren node and takes the CAST form below.
        if (literal(*e.args[1])) return {"(" + a.sql + " / " + b.sql + ".0)", JetType::Real};
        if (literal(*e.args[0])) return {"(" + a.sql + ".0 / " + b.sql + ")", JetType::Real};
        // The CAST makes SQLite divide as reals: whole fields holding 1 and 1000 give 0.001.
        return {"(CAST(" + a.sql + " AS REAL) / " + b.sql + ")", JetType::Real};
    }
    if (op == "\\") {
        if (isWhole(a.type) && isWhole(b.type)) return {"(" + a.sql + " / " + b.sql + ")", JetType::Integer};
        // Each non-whole operand goes through jet_round and a CAST to INTEGER before the integer
        // division.
        return {"(CAST(jet_round(" + a.sql + ") AS INTEGER) / CAST(jet_round(" + b.sql + ") AS INTEGER))", JetType::Integer};
    }
    if (op == "MOD") {
        // SQLite's % takes the sign of the left operand: -7 MOD 3 = -1.
        if (isWhole(a.type) && isWhole(b.type)) return {"(" + a.sql + " % " + b.sql + ")", JetType::Integer};
        return {"(jet_round(" + a.sql + ") % jet_round(" + b.sql + "))", JetType::Integer};
    }
    // ^ is always typed Real and & always Text, whatever the operand types.
    if (op == "^") return {"jet_pow(" + a.sql + ", " + b.sql + ")", JetType::Real};
    if (op == "&") return {"jet_amp(" + a.sql + ", " + b.sql + ")", JetType::Text};
    // An operator not listed above throws without a source position.
    throw JetError("unsupported operator " + op);
}

JetEmitter::Sql JetEmitter::emitFunction(const JetExpr& e, const JetScope& scope)
{
    // The name is lowered, so Count, COUNT and count all match.
    const std::string name = lower(e.text);
    const size_t n = e.args.size();
    // The bounds are inclusive. A failure names the function as written plus the count, e.g.
    // "wrong number of arguments for Left (1)".
    auto arity = [&](size_t low, size_t high) {
        if (n < low || n > high)
            fail(e.offset, "wrong number of arguments for " + e.text + " (" + std::to_string(n) + ")");
    };
    // Arguments are values by default; only IIf's condition and Abs of a predicate use Condition.
    auto arg = [&](size_t i, Context context = Context::Value) { return emitExpr(*e.args[i], scope, context); };
    if (e.distinct && name != "count" && name != "sum" && name != "avg")
        fail(e.offset, "DISTINCT stands only in Count, Sum or Avg");
    if (n > 0 && e.args[0]->kind == JetExpr::Kind::Star && name != "count")
        fail(e.offset, "* stands only in Count(*)");
    const std::string distinct = e.distinct ? "DISTINCT " : "";

    if (name == "count") {
        arity(1, 1);
        // count(*) is written without DISTINCT.
        if (e.args[0]->kind == JetExpr::Kind::Star) return {"count(*)", JetType::Integer};
        return {"count(" + distinct + arg(0).sql + ")", JetType::Integer};
    }
    if (name == "sum") {
        arity(1, 1);
        const Sql v = arg(0);
        // Whole types sum to Integer and Real to Real; any other type is Unknown, and Null stays
        // Null.
        JetType type = isWhole(v.type) ? JetType::Integer : v.type == JetType::Real ? JetType::Real : JetType::Unknown;
        if (v.type == JetType::Null) type = JetType::Null;
        return {"sum(" + distinct + v.sql + ")", type};
    }
    if (name == "avg") {
        arity(1, 1);
        // Avg is always typed Real.
        return {"avg(" + distinct + arg(0).sql + ")", JetType::Real};
    }
    if (name == "min" || name == "max") {
        arity(1, 1);
        const Sql v = arg(0);
        // Min and Max keep the operand's type, except that Bool becomes Integer.
        return {name + "(" + v.sql + ")", v.type == JetType::Bool ? JetType::Integer : v.type};
    }
    if (name == "abs") {
        arity(1, 1);
        // Abs of a comparison is SQLite's own 1/0 (Null stays Null).
        if (jetIsPredicate(*e.args[0])) return {arg(0, Context::Condition).sql, JetType::Integer};
        const Sql v = arg(0);
        // Whole types give Integer and Unknown stays Unknown; Text, Date and Real give Real, and
        // Null gives Null.
        JetType type = isWhole(v.type) ? JetType::Integer : v.type == JetType::Unknown ? JetType::Unknown : JetType::Real;
        if (v.type == JetType::Null) type = JetType::Null;
        return {"abs(" + v.sql + ")", type};
    }
    if (name == "round") {
        arity(1, 2);
        const Sql v = arg(0);
        // Round takes one or two arguments. It is typed Integer only for a whole operand, and Real
        // otherwise even when a digits argument is given.
        const std::string sql = n == 1 ? "jet_round(" + v.sql + ")" : "jet_round(" + v.sql + ", " + arg(1).sql + ")";
        return {sql, isWhole(v.type) ? JetType::Integer : JetType::Real};
    }
    if (name == "str") {
        arity(1, 1);
        return {"jet_str(" + arg(0).sql + ")", JetType::Text};
    }
    if (name == "left") {
        arity(2, 2);
        // A plain count is SQLite's substr; any other is checked per row (negative or huge counts fail).
        const JetExpr& count = *e.args[1];
        // Only an unsigned whole literal of at most nine digits qualifies. A negative count is a
        // Unary node, so it goes to jet_left.
        if (count.kind == JetExpr::Kind::Number && numberLiteralType(count.text) == JetType::Integer && count.text.size() < 10)
            return {"substr(" + arg(0).sql + ", 1, " + arg(1).sql + ")", JetType::Text};
        return {"jet_left(" + arg(0).sql + ", " + arg(1).sql + ")", JetType::Text};
    }
    if (name == "right") {
        arity(2, 2);
        // Right(x, Len(x) - k), the text without its first k characters, is substr(x, k + 1).
        const JetExpr& count = *e.args[1];
        // This matches Right(Name, Len(Name) - 3) and writes substr(Name, 4). The text argument
        // and Len's argument are compared with jetSameExpr, so case and parentheses may differ.
        if (count.kind == JetExpr::Kind::Binary && count.text == "-" && count.args[0]->kind == JetExpr::Kind::Function
            && jetSameName(count.args[0]->text, "Len") && count.args[0]->args.size() == 1
            && jetSameExpr(*count.args[0]->args[0], *e.args[0]) && count.args[1]->kind == JetExpr::Kind::Number
            && numberLiteralType(count.args[1]->text) == JetType::Integer && count.args[1]->text.size() < 10) {
            // The literal has fewer than ten digits, so stoll cannot overflow here.
            return {"substr(" + arg(0).sql + ", " + std::to_string(std::stoll(count.args[1]->text) + 1) + ")", JetType::Text};
        }
        return {"jet_right(" + arg(0).sql + ", " + arg(1).sql + ")", JetType::Text};
    }
    if (name == "len") {
        arity(1, 1);
        return {"length(" + arg(0).sql + ")", JetType::Integer};
    }
    if (name == "mid") {
        arity(2, 3);
        // Mid's start passes straight to substr, which also counts from 1: Mid(x, 2, 3) becomes
        // substr(x, 2, 3).
        std::string sql = "substr(" + arg(0).sql + ", " + arg(1).sql;
        if (n == 3) sql += ", " + arg(2).sql;
        return {sql + ")", JetType::Text};
    }
    if (name == "ucase" || name == "lcase") {
        arity(1, 1);
        return {std::string(name == "ucase" ? "upper(" : "lower(") + arg(0).sql + ")", JetType::Text};
    }
    if (name == "trim" || name == "ltrim" || name == "rtrim") {
        arity(1, 1);
        // The second argument limits trimming to spaces, so tabs and line breaks are kept.
        return {name + "(" + arg(0).sql + ", ' ')", JetType::Text};
    }
    if (name == "iif") {
        arity(3, 3);
        // In a condition, IIf(a = b, ...) writes a plain comparison; a numeric condition is true
        // when non-zero.
        const Sql c = arg(0, Context::Condition);
        const Sql a = arg(1);
        const Sql b = arg(2);
        // Examples: IIf(c, 1, 2.5) is typed Real, and IIf(c, Null, 'x') is typed Text.
        return {"(CASE WHEN " + c.sql + " THEN " + a.sql + " ELSE " + b.sql + " END)", commonType(a.type, b.type)};
    }
    if (name == "nz") {
        arity(1, 2);
        const Sql a = arg(0);
        // With one argument the fallback is a text literal, so Nz over an Integer field is typed
        // Unknown by commonType.
        const Sql b = n == 2 ? arg(1) : Sql{"''", JetType::Text};
        return {"coalesce(" + a.sql + ", " + b.sql + ")", commonType(a.type, b.type)};
    }
    if (name == "int") {
        arity(1, 1);
        const Sql v = arg(0);
        // The result is typed Integer only for a whole operand, otherwise Real.
        return {"jet_int(" + v.sql + ")", isWhole(v.type) ? JetType::Integer : JetType::Real};
    }
    if (name == "fix") {
        arity(1, 1);
        // SQLite's CAST to INTEGER truncates toward zero: Fix(-2.7) = -2.
        return {"CAST(" + arg(0).sql + " AS INTEGER)", JetType::Integer};
    }
    if (name == "cint" || name == "clng") {
        arity(1, 1);
        // CInt and CLng emit the same SQL: jet_round, then a CAST to INTEGER.
        return {"CAST(jet_round(" + arg(0).sql + ") AS INTEGER)", JetType::Integer};
    }
    if (name == "cdbl") {
        arity(1, 1);
        return {"CAST(" + arg(0).sql + " AS REAL)", JetType::Real};
    }
    if (name == "cstr") {
        arity(1, 1);
        // CStr goes through jet_amp with NULL as the second operand and is typed Text.
        return {"jet_amp(" + arg(0).sql + ", NULL)", JetType::Text};
    }
    if (name == "year" || name == "month" || name == "day") {
        arity(1, 1);
        // strftime gives zero-padded digits, and the CAST turns "03" into 3.
        const char* part = name == "year" ? "'%Y'" : name == "month" ? "'%m'" : "'%d'";
        return {"CAST(strftime(" + std::string(part) + ", " + arg(0).sql + ") AS INTEGER)", JetType::Integer};
    }
    // A DISTINCT or DISTINCTROW that is parsed as a call reaches here and gets its own message.
    if (name == "distinct" || name == "distinctrow")
        fail(e.offset, "DISTINCT stands only right after SELECT");
    // Any name not listed above fails, naming the function as written.
    fail(e.offset, "unknown function " + e.text);
}

} // namespace zorvex
