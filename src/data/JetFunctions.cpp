/*
 * Implements the Jet functions that SQLite lacks or computes differently, both as plain C++ and as
 * SQLite scalar functions. Each wrapper reads its arguments through toNumber, which keeps integers
 * exact and parses numeric texts, or through valueText. A bad argument becomes a data type
 * mismatch or overflow error through sqlite3_result_error. A Null argument gives Null, except in
 * jet_amp, which gives Null only when both are Null. Str and the text conversion share
 * magnitudeText. registerAll must run on a connection before its SQL uses the jet_* names.
 */
#include "data/JetFunctions.h"

#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zorvex {

namespace {

// |value| written with up to 15 significant digits, as Jet writes numbers; strStyle drops
// the 0 before the point of a fraction.
std::string magnitudeText(double a, bool strStyle)
{
    if (a == 0) return "0";
    if (std::isinf(a)) return "Infinity";
    if (std::isnan(a)) return "NaN";
    char buffer[48];
    // "%.14e" gives exactly 15 significant digits as d.dddddddddddddde±XX, with rounding carried
    // into the exponent by snprintf.
    std::snprintf(buffer, sizeof buffer, "%.14e", a);
    const char* e = std::strchr(buffer, 'e');
    // The digits are the leading one plus the 14 after the point, skipping the '.' at buffer[1];
    // for 0.24 this gives "240000000000000" and exponent -1, trimmed below to "24".
    std::string digits(1, buffer[0]);
    digits.append(buffer + 2, size_t(e - (buffer + 2)));
    const int exponent = std::atoi(e + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // Scientific form is used from 15 whole digits up and below 1E-4: 1e20 has digits "1" and
    // exponent 20, giving "1E+20".
    if (exponent >= 15 || exponent < -4) {
        std::string out = digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + tail;
    }
    // Plain whole part: 459.65 gives digits "45965" and exponent 2, so 3 whole digits give
    // "459.65"; 1000 gives digits "1" padded with zeros to "1000".
    if (exponent >= 0) {
        const size_t whole = size_t(exponent) + 1;
        if (digits.size() <= whole) return digits + std::string(whole - digits.size(), '0');
        return digits.substr(0, whole) + "." + digits.substr(whole);
    }
    // For exponents from -1 to -4, exponent+1 zeros follow the point: 0.001 (exponent -3) gives
    // "0.001", or ".001" in Str style.
    return std::string(strStyle ? "" : "0") + "." + std::string(size_t(-exponent - 1), '0') + digits;
}

// Holds either an exact 64-bit integer or a double, as integer selects; value() widens to double
// when the two are mixed.
struct Number {
    bool integer = false;
    std::int64_t i = 0;
    double d = 0;
    double value() const { return integer ? double(i) : d; }
};

// Only these four characters count as blanks, narrower than isspace.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A value as a number: numbers as they are, numeric texts converted; false otherwise.
bool toNumber(sqlite3_value* v, Number& n)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        n.integer = true;
        n.i = sqlite3_value_int64(v);
        return true;
    case SQLITE_FLOAT:
        n.d = sqlite3_value_double(v);
        return true;
    case SQLITE_TEXT: {
        const std::string text(reinterpret_cast<const char*>(sqlite3_value_text(v)), size_t(sqlite3_value_bytes(v)));
        size_t b = 0, e = text.size();
        while (b < e && isBlank(text[b])) ++b;
        while (e > b && isBlank(text[e - 1])) --e;
        const std::string core = text.substr(b, e - b);
        // Texts of only signs and digits are tried as exact integers first; an out-of-range value
        // (errno set) or a leftover such as "1-2" falls through to parseNumber.
        if (!core.empty() && core.find_first_not_of("+-0123456789") == std::string::npos) {
            errno = 0;
            char* end = nullptr;
            const long long i = std::strtoll(core.c_str(), &end, 10);
            if (errno == 0 && end && *end == '\0') {
                n.integer = true;
                n.i = i;
                return true;
            }
        }
        // An empty or blank text gets nullopt here, so it is not a number; the double path leaves
        // integer false.
        const auto d = JetFunctions::parseNumber(core);
        if (!d) return false;
        n.d = *d;
        return true;
    }
    default:
        return false;
    }
}

void resultNumber(sqlite3_context* ctx, const Number& n)
{
    if (n.integer) sqlite3_result_int64(ctx, n.i);
    else sqlite3_result_double(ctx, n.d);
}

void mismatch(sqlite3_context* ctx, const char* function)
{
    const std::string message = std::string("data type mismatch in ") + function + ": a text that is not a number";
    sqlite3_result_error(ctx, message.c_str(), -1);
}

// Null gives an empty text, which lets jet_amp treat a single Null as "". Floats use Jet's text
// form, so 1e20 reads "1E+20".
std::string valueText(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return std::to_string(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return JetFunctions::text(sqlite3_value_double(v));
    default: return std::string(reinterpret_cast<const char*>(sqlite3_value_text(v)), size_t(sqlite3_value_bytes(v)));
    }
}

// A count or a number of decimals: a whole number (rounded half to even) within the range of
// the dialect's Long, as its functions take them.
enum class CountRead { Ok, NotANumber, OutOfRange };

CountRead toCount(sqlite3_value* v, std::int64_t& out)
{
    Number n;
    if (!toNumber(v, n)) return CountRead::NotANumber;
    // The Long range of the dialect; values outside it are OutOfRange, whether they come in as
    // integers or as doubles.
    constexpr std::int64_t kLongMin = -2147483648LL, kLongMax = 2147483647LL;
    if (n.integer) {
        out = n.i;
    } else {
        // Doubles round half to even first, so 2.5 gives 2 and 3.5 gives 4. The negated comparison
        // also sends NaN and infinities to OutOfRange.
        const double whole = JetFunctions::round(n.d);
        if (!(whole >= double(kLongMin) && whole <= double(kLongMax))) return CountRead::OutOfRange;
        out = std::int64_t(whole);
    }
    return out < kLongMin || out > kLongMax ? CountRead::OutOfRange : CountRead::Ok;
}

// Reads the count argument of a function; false after setting the error result.
bool countArgument(sqlite3_context* ctx, sqlite3_value* v, const char* function, std::int64_t& out)
{
    switch (toCount(v, out)) {
    case CountRead::Ok:
        return true;
    case CountRead::NotANumber:
        mismatch(ctx, function);
        return false;
    case CountRead::OutOfRange:
        // OutOfRange leaves the switch to report an overflow error below.
        break;
    }
    const std::string message = std::string("overflow: an argument of ") + function + " is out of range";
    sqlite3_result_error(ctx, message.c_str(), -1);
    return false;
}

void jetStr(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    Number n;
    if (!toNumber(argv[0], n)) return mismatch(ctx, "Str");
    // Integers use the int64 overload so their digits stay exact up to 15 digits.
    const std::string s = n.integer ? JetFunctions::str(n.i) : JetFunctions::str(n.d);
    sqlite3_result_text(ctx, s.c_str(), int(s.size()), SQLITE_TRANSIENT);
}

void jetRound(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    std::int64_t decimals = 0;
    if (argc > 1) {
        if (sqlite3_value_type(argv[1]) == SQLITE_NULL) return sqlite3_result_null(ctx);
        if (!countArgument(ctx, argv[1], "Round", decimals)) return;
        // A Null decimals argument gives Null above; a negative one is an error.
        if (decimals < 0) return sqlite3_result_error(ctx, "invalid argument: Round with fewer than 0 decimals", -1);
    }
    Number n;
    if (!toNumber(argv[0], n)) return mismatch(ctx, "Round");
    // An integer is returned unchanged whatever the number of decimals.
    if (n.integer) return sqlite3_result_int64(ctx, n.i);
    // Decimals are capped at 308 because 10^309 overflows a double.
    sqlite3_result_double(ctx, JetFunctions::round(n.d, int(std::min<std::int64_t>(decimals, 308))));
}

// Byte offset where the last count characters of a UTF-8 text begin.
size_t rightStart(const unsigned char* text, size_t bytes, std::int64_t count)
{
    // Walks back from the end, and each step moves over continuation bytes (10xxxxxx) to a
    // character's lead byte. For "aé" (61 C3 A9) with count 1, start goes 3, 2, 1, giving "é". A
    // count past the start stops at 0.
    size_t start = bytes;
    for (std::int64_t taken = 0; start > 0 && taken < count; ++taken) {
        --start;
        while (start > 0 && (text[start] & 0xC0) == 0x80) --start;
    }
    return start;
}

// The length argument of Left and Right: false after setting the result (Null for a Null
// argument, an error for a count that is no length).
bool lengthArgument(sqlite3_context* ctx, sqlite3_value** argv, const char* function, std::int64_t& count)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return false;
    }
    if (!countArgument(ctx, argv[1], function, count)) return false;
    if (count >= 0) return true;
    const std::string message = std::string("invalid argument: ") + function + " with a negative length";
    sqlite3_result_error(ctx, message.c_str(), -1);
    return false;
}

void jetRight(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    std::int64_t count = 0;
    if (!lengthArgument(ctx, argv, "Right", count)) return;
    // Floats are first written in Jet's text form; other types take SQLite's own text of the
    // value.
    if (sqlite3_value_type(argv[0]) == SQLITE_FLOAT) {
        const std::string s = JetFunctions::right(valueText(argv[0]), count);
        return sqlite3_result_text(ctx, s.c_str(), int(s.size()), SQLITE_TRANSIENT);
    }
    const unsigned char* text = sqlite3_value_text(argv[0]);
    const size_t bytes = size_t(sqlite3_value_bytes(argv[0]));
    const size_t start = rightStart(text, bytes, count);
    sqlite3_result_text(ctx, reinterpret_cast<const char*>(text) + start, int(bytes - start), SQLITE_TRANSIENT);
}

// Left(s, n): the first n characters; n past the end gives the whole text.
void jetLeft(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    std::int64_t count = 0;
    if (!lengthArgument(ctx, argv, "Left", count)) return;
    // Unlike jet_right, every type goes through valueText before cutting.
    const std::string s = JetFunctions::left(valueText(argv[0]), count);
    sqlite3_result_text(ctx, s.c_str(), int(s.size()), SQLITE_TRANSIENT);
}

// "+" where the types are only known per row: texts join, numbers and numeric texts add.
void jetAdd(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const int ta = sqlite3_value_type(argv[0]), tb = sqlite3_value_type(argv[1]);
    if (ta == SQLITE_NULL || tb == SQLITE_NULL) return sqlite3_result_null(ctx);
    // Blobs count as texts. Two texts always join, so "1" + "2" gives "12", while "3" + 4 adds to
    // 7.
    const bool textA = ta == SQLITE_TEXT || ta == SQLITE_BLOB, textB = tb == SQLITE_TEXT || tb == SQLITE_BLOB;
    if (textA && textB) {
        const std::string s = valueText(argv[0]) + valueText(argv[1]);
        return sqlite3_result_text(ctx, s.c_str(), int(s.size()), SQLITE_TRANSIENT);
    }
    Number a, b;
    if (!toNumber(argv[0], a) || !toNumber(argv[1], b)) return mismatch(ctx, "+");
    Number sum;
    // An integer sum that would overflow int64 is computed in double instead.
    if (a.integer && b.integer && !__builtin_add_overflow(a.i, b.i, &sum.i)) {
        sum.integer = true;
    } else {
        sum.d = a.value() + b.value();
    }
    resultNumber(ctx, sum);
}

// "&": joins texts, a single Null counting as an empty text.
void jetAmp(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // With one Null, valueText makes it empty, so Null & "x" gives "x".
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL && sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const std::string s = valueText(argv[0]) + valueText(argv[1]);
    sqlite3_result_text(ctx, s.c_str(), int(s.size()), SQLITE_TRANSIENT);
}

void jetPow(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    Number a, b;
    if (!toNumber(argv[0], a) || !toNumber(argv[1], b)) return mismatch(ctx, "^");
    const double r = std::pow(a.value(), b.value());
    // A result that is not finite, such as 0 ^ -1 or (-8) ^ (1/3), gives Null rather than an
    // error.
    if (!std::isfinite(r)) return sqlite3_result_null(ctx);
    sqlite3_result_double(ctx, r);
}

void jetInt(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    Number n;
    if (!toNumber(argv[0], n)) return mismatch(ctx, "Int");
    if (n.integer) return sqlite3_result_int64(ctx, n.i);
    // floor rounds toward negative infinity, so Int(-2.5) is -3.
    sqlite3_result_double(ctx, std::floor(n.d));
}

} // namespace

std::string JetFunctions::str(double value)
{
    return (value < 0 ? "-" : " ") + magnitudeText(std::fabs(value), true);
}

std::string JetFunctions::str(std::int64_t value)
{
    // Below 15 digits the integer is written exactly; the bound also keeps -value from
    // overflowing. From 10^15 up it goes through the double form, giving " 1E+15".
    if (value > -1000000000000000LL && value < 1000000000000000LL)
        return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value);
    return str(double(value));
}

std::string JetFunctions::text(double value)
{
    return (value < 0 ? "-" : "") + magnitudeText(std::fabs(value), false);
}

double JetFunctions::round(double value, int decimals)
{
    if (!std::isfinite(value)) return value;
    double result;
    if (decimals <= 0) {
        // nearbyint under the default rounding mode rounds half to even.
        result = std::nearbyint(value);
    } else {
        const double scale = std::pow(10.0, decimals);
        const double scaled = value * scale;
        // When value * 10^decimals overflows, the value is returned unrounded.
        if (!std::isfinite(scaled)) return value;
        result = std::nearbyint(scaled) / scale;
    }
    // Turns a -0 result, as from rounding -0.4, into 0.
    return result == 0 ? 0.0 : result;  // no negative zero
}

std::string JetFunctions::right(const std::string& utf8, std::int64_t count)
{
    return utf8.substr(rightStart(reinterpret_cast<const unsigned char*>(utf8.data()), utf8.size(), count));
}

std::string JetFunctions::left(const std::string& utf8, std::int64_t count)
{
    size_t end = 0;
    // Each step takes one lead byte and then its continuation bytes; a count of zero or below
    // gives an empty text.
    for (std::int64_t taken = 0; end < utf8.size() && taken < count; ++taken) {
        ++end;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
    }
    return utf8.substr(0, end);
}

std::optional<double> JetFunctions::parseNumber(const std::string& text)
{
    size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    if (b == e) return std::nullopt;
    const std::string core = text.substr(b, e - b);
    // Characters are filtered before strtod so that its other forms, such as "inf", "nan" or hex,
    // are refused.
    if (core.find_first_not_of("+-.0123456789eE") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double d = std::strtod(core.c_str(), &end);
    // Leftovers refuse the text: "1e" stops strtod after "1", and "." parses nothing.
    if (!end || *end != '\0') return std::nullopt;
    return d;
}

void JetFunctions::registerAll(sqlite3* db)
{
    // SQLITE_DETERMINISTIC lets SQLite reuse results for equal arguments; SQLITE_INNOCUOUS allows
    // the functions where SQLite restricts functions to harmless ones.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    struct Entry {
        const char* name;
        int args;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
    };
    // jet_round is registered for one and for two arguments with the same C function, which tells
    // them apart by argc.
    static const Entry entries[] = {{"jet_str", 1, jetStr},     {"jet_round", 1, jetRound}, {"jet_round", 2, jetRound},
                                    {"jet_right", 2, jetRight}, {"jet_left", 2, jetLeft},   {"jet_add", 2, jetAdd},     {"jet_amp", 2, jetAmp},
                                    {"jet_pow", 2, jetPow},     {"jet_int", 1, jetInt}};
    for (const Entry& e : entries) sqlite3_create_function_v2(db, e.name, e.args, flags, nullptr, e.fn, nullptr, nullptr, nullptr);
}

} // namespace zorvex
