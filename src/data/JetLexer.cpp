/*
 * Splits a Jet SQL text into tokens in one pass, choosing each token's kind by its first
 * character. Texts, bracketed names, dates, numbers, words and symbols each have their own reader.
 * Each token records its offset and whether blanks came before it, and the list ends with a
 * default token at the text's length. Dates in both {d'…'} and #…# form are checked and rewritten
 * as yyyy-mm-dd. Any text that cannot be read throws a JetError whose message includes a position
 * from describePosition.
 */
#include "data/JetLexer.h"

#include "data/JetError.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <strings.h>

namespace zorvex {

namespace {

// Bytes from 0x80 up count as word characters, so UTF-8 letters stay inside one word.
bool isWordStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
bool isWordChar(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

bool validDate(int y, int m, int d)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
    // February gets a 29th day only in Gregorian leap years: 2024-02-29 is valid, 1900-02-29 is
    // not.
    return d <= days[m - 1] + (m == 2 && leapYear(y) ? 1 : 0);
}

std::string isoDate(int y, int m, int d)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", y, m, d);
    return buffer;
}

// yyyy-mm-dd exactly (the form DateToODBC writes).
bool parseIsoDate(const std::string& s, std::string& out)
{
    int y, m, d;
    char tail;
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    // The %c tail must stay unmatched, so sscanf returns exactly 3 only when nothing follows the
    // day.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 || !validDate(y, m, d)) return false;
    out = isoDate(y, m, d);
    return true;
}

// #m/d/yyyy# as Jet reads it, or #yyyy-mm-dd#.
bool parseHashDate(const std::string& s, std::string& out)
{
    if (parseIsoDate(s, out)) return true;
    int y, m, d;
    char tail;
    // The order is month/day/year, so #1/2/2024# becomes 2024-01-02; trailing text fails as above.
    if (std::sscanf(s.c_str(), "%d/%d/%d%c", &m, &d, &y, &tail) != 3 || !validDate(y, m, d)) return false;
    out = isoDate(y, m, d);
    return true;
}

class Scanner {
public:
    explicit Scanner(const std::string& text) : s_(text) {}

    std::vector<JetToken> run()
    {
        std::vector<JetToken> tokens;
        // Set by skipped whitespace and passed to the next token as spaceBefore.
        bool space = false;
        while (i_ < s_.size()) {
            const unsigned char c = static_cast<unsigned char>(s_[i_]);
            if (std::isspace(c)) {
                ++i_;
                space = true;
                continue;
            }
            JetToken t;
            t.offset = int(i_);
            t.spaceBefore = space;
            space = false;
            if (c == '\'' || c == '"') {
                t.type = JetToken::Type::String;
                t.text = quoted(char(c));
            } else if (c == '[' || c == '`') {
                t.type = JetToken::Type::QuotedName;
                t.text = bracketed(c == '[' ? ']' : '`');
            } else if (c == '{') {
                t.type = JetToken::Type::Date;
                t.text = escapeDate();
            } else if (c == '#') {
                t.type = JetToken::Type::Date;
                t.text = hashDate();
            } else if (isDigit(char(c)) || (c == '.' && i_ + 1 < s_.size() && isDigit(s_[i_ + 1]) && !followsName(tokens, t))) {
                number(t);
            } else if (isWordStart(c)) {
                t.type = JetToken::Type::Word;
                const size_t start = i_;
                while (i_ < s_.size() && isWordChar(static_cast<unsigned char>(s_[i_]))) ++i_;
                t.text = s_.substr(start, i_ - start);
            } else {
                t.type = JetToken::Type::Symbol;
                t.text = symbol();
            }
            tokens.push_back(std::move(t));
        }
        // The closing token keeps its default type and sits at the text's length.
        JetToken end;
        end.offset = int(s_.size());
        tokens.push_back(end);
        return tokens;
    }

private:
    [[noreturn]] void fail(const std::string& what, size_t at) const
    {
        throw JetError(what + " (" + JetLexer::describePosition(s_, int(at)) + ")");
    }

    // ".5" directly after a name or ")" is a qualifier dot, as in q.3PM.
    static bool followsName(const std::vector<JetToken>& tokens, const JetToken& t)
    {
        if (tokens.empty() || t.spaceBefore) return false;
        const JetToken& prev = tokens.back();
        return prev.type == JetToken::Type::Word || prev.type == JetToken::Type::QuotedName || prev.isSymbol(")");
    }

    std::string quoted(char quote)
    {
        const size_t start = i_++;
        std::string value;
        while (true) {
            if (i_ >= s_.size()) fail("unterminated text literal", start);
            if (s_[i_] == quote) {
                // A doubled quote stands for one, so 'it''s' reads it's; there is no other escape.
                if (i_ + 1 < s_.size() && s_[i_ + 1] == quote) {
                    value += quote;
                    i_ += 2;
                    continue;
                }
                ++i_;
                return value;
            }
            value += s_[i_++];
        }
    }

    std::string bracketed(char close)
    {
        const size_t start = i_++;
        // The first closing character ends the name, so a name cannot contain it.
        const size_t end = s_.find(close, i_);
        if (end == std::string::npos) fail("unterminated bracketed name", start);
        std::string name = s_.substr(i_, end - i_);
        i_ = end + 1;
        if (name.empty()) fail("empty bracketed name", start);
        return name;
    }

    void skipSpaces()
    {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }

    // {d'yyyy-mm-dd'} with optional blanks after "{", after "d" and before "}".
    std::string escapeDate()
    {
        const size_t start = i_++;
        skipSpaces();
        // The character after "d" must not be a word character, so "{date …}" and "{ts …}" are
        // refused.
        if (i_ >= s_.size() || (s_[i_] != 'd' && s_[i_] != 'D') || (i_ + 1 < s_.size() && isWordChar(static_cast<unsigned char>(s_[i_ + 1]))))
            fail("unsupported escape: only date literals {d'yyyy-mm-dd'} are accepted", start);
        ++i_;
        skipSpaces();
        if (i_ >= s_.size() || s_[i_] != '\'') fail("date literal without a quoted date", start);
        const std::string raw = quoted('\'');
        skipSpaces();
        if (i_ >= s_.size() || s_[i_] != '}') fail("date literal without closing }", start);
        ++i_;
        std::string iso;
        // Only the strict yyyy-mm-dd form is accepted inside the escape.
        if (!parseIsoDate(raw, iso)) fail("invalid date literal '" + raw + "'", start);
        return iso;
    }

    std::string hashDate()
    {
        const size_t start = i_++;
        const size_t end = s_.find('#', i_);
        if (end == std::string::npos) fail("unterminated date literal", start);
        const std::string raw = s_.substr(i_, end - i_);
        i_ = end + 1;
        std::string iso;
        if (!parseHashDate(raw, iso)) fail("invalid date literal #" + raw + "#", start);
        return iso;
    }

    void number(JetToken& t)
    {
        const size_t start = i_;
        while (i_ < s_.size() && isDigit(s_[i_])) ++i_;
        bool fraction = false, exponent = false;
        if (i_ < s_.size() && s_[i_] == '.') {
            fraction = true;
            ++i_;
            while (i_ < s_.size() && isDigit(s_[i_])) ++i_;
        }
        // An exponent is taken only when digits follow "e" and its optional sign; otherwise the
        // "e" is left for the check below.
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            size_t j = i_ + 1;
            if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) ++j;
            if (j < s_.size() && isDigit(s_[j])) {
                exponent = true;
                i_ = j;
                while (i_ < s_.size() && isDigit(s_[i_])) ++i_;
            }
        }
        // Digits followed by word characters, with no fraction or exponent, form a word: "3PM" and
        // "1e" are words, "1e5" and "1.5" numbers.
        if (!fraction && !exponent && i_ < s_.size() && isWordChar(static_cast<unsigned char>(s_[i_]))) {
            // A name that starts with digits, such as the alias 3PM.
            while (i_ < s_.size() && isWordChar(static_cast<unsigned char>(s_[i_]))) ++i_;
            t.type = JetToken::Type::Word;
        } else {
            t.type = JetToken::Type::Number;
        }
        t.text = s_.substr(start, i_ - start);
    }

    std::string symbol()
    {
        // Two-character operators are tried first so "<=" is not split into "<" and "=".
        static const char* const two[] = {"<>", "<=", ">=", "!="};
        for (const char* op : two) {
            if (s_.compare(i_, 2, op) == 0) {
                i_ += 2;
                return op;
            }
        }
        const char c = s_[i_];
        static const std::string one = "(),.;+-*/\\^&=<>";
        // Any other character, such as "?" or a lone "!", is an error.
        if (one.find(c) == std::string::npos) fail(std::string("unexpected character '") + c + "'", i_);
        ++i_;
        return std::string(1, c);
    }

    const std::string& s_;
    size_t i_ = 0;
};

} // namespace

bool JetToken::isWord(const char* keyword) const
{
    // Keywords match regardless of case through strcasecmp.
    return type == Type::Word && strcasecmp(text.c_str(), keyword) == 0;
}

bool JetToken::isSymbol(const char* symbol) const { return type == Type::Symbol && text == symbol; }

std::vector<JetToken> JetLexer::tokenize(const std::string& text) { return Scanner(text).run(); }

std::string JetLexer::describePosition(const std::string& text, int offset)
{
    int line = 1;
    // The offset is clamped into the text; lines are counted by the newlines before it.
    const size_t at = std::min(size_t(std::max(offset, 0)), text.size());
    for (size_t i = 0; i < at; ++i)
        if (text[i] == '\n') ++line;
    std::string result = "line " + std::to_string(line);
    if (at >= text.size()) return result + ", at the end of the text";
    size_t end = at;
    while (end < text.size() && end - at < 20 && text[end] != '\n') ++end;
    return result + ", near \"" + text.substr(at, end - at) + "\"";
}

} // namespace zorvex
