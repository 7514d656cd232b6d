#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct sqlite3;

namespace zorvex {

// The functions of the Jet dialect that SQLite lacks or computes differently, as plain C++
// (for tests) and as SQLite functions (jet_str, jet_round, jet_right, jet_left, jet_add,
// jet_amp, jet_pow, jet_int), all deterministic. A count outside the range of a Long is an error.
class JetFunctions {
public:
    static void registerAll(sqlite3* db);

    // Str: a leading blank for values >= 0 ("-" for negatives), always ".", no leading 0 before
    // the point, up to 15 significant digits, no trailing zeros: " 12", " .24", "-459.65".
    static std::string str(double value);
    static std::string str(std::int64_t value);
    // The text of a number as Jet converts it for "&": "12", "0.24", "1E+20".
    static std::string text(double value);
    // Round half to even, applied to the double value * 10^decimals: Round(2.5) = 2,
    // Round(0.125, 2) = 0.12, Round(2.345, 2) = 2.35.
    static double round(double value, int decimals = 0);
    // The last count characters (not bytes) of a UTF-8 text; all of it when count >= its length.
    static std::string right(const std::string& utf8, std::int64_t count);
    // The first count characters of a UTF-8 text; all of it when count >= its length.
    static std::string left(const std::string& utf8, std::int64_t count);
    // A text that reads as a number ("  3", "-1.5e2"), or nothing.
    static std::optional<double> parseNumber(const std::string& text);
};

} // namespace zorvex
