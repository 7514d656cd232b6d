#pragma once

#include <string>
#include <vector>

namespace zorvex {

// One lexical unit of a Jet-dialect text.
struct JetToken {
    enum class Type {
        Word,        // identifier or keyword as written: Select, TNAME, 3PM, _OR
        QuotedName,  // [name] or `name`: always a name, never a keyword
        Number,      // 10, 0.001, .5, 1E-3
        String,      // 'text' or "text" (value without quotes, doubled quotes undone)
        Date,        // {d'yyyy-mm-dd'} or #yyyy-mm-dd# (value yyyy-mm-dd)
        Symbol,      // ( ) , . ; + - * / \ ^ & = <> < > <= >= !=
        End
    };
    Type type = Type::End;
    std::string text;   // as written (Word, Number, Symbol) or the value (String, QuotedName, Date)
    int offset = 0;     // byte offset in the text
    bool spaceBefore = false;

    bool isWord(const char* keyword) const;    // a Word equal to keyword, ignoring case
    bool isSymbol(const char* symbol) const;
};

// Splits a Jet-dialect text into tokens. Throws JetError for a character or literal it cannot read.
class JetLexer {
public:
    static std::vector<JetToken> tokenize(const std::string& text);
    // "line 3, near "Whre"" for error messages.
    static std::string describePosition(const std::string& text, int offset);
};

} // namespace zorvex
