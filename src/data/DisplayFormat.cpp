/*
 * Formats doubles by a digit pattern. parse counts the pattern's '0' and '#' placeholders, then
 * roundedDigits rounds the 18-significant-digit decimal expansion of the magnitude half-up to the
 * pattern's largest number of decimals. formatFloat then drops optional trailing zeros, pads
 * integer zeros and adds the sign. NaN, infinities and an empty pattern fall back to general, and
 * an invalid date prints as empty text.
 */
#include "data/DisplayFormat.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace zorvex::DisplayFormat {

namespace {

// Placeholder counts read from a pattern; a '#' before the point, and any character other than '0'
// and '#', adds nothing.
struct Pattern {
    int minIntegerDigits = 0;  // '0's before the point
    int minDecimals = 0;       // '0's after the point
    int maxDecimals = 0;       // all placeholders after the point
};

Pattern parse(const QString& pattern)
{
    Pattern p;
    const int point = pattern.indexOf(QLatin1Char('.'));
    const QString integerPart = point < 0 ? pattern : pattern.left(point);
    const QString fractionPart = point < 0 ? QString() : pattern.mid(point + 1);
    p.minIntegerDigits = int(integerPart.count(QLatin1Char('0')));
    for (QChar c : fractionPart) {
        // A '0' after a '#' makes every earlier place required too: for ".#0", maxDecimals and
        // minDecimals both end at 2.
        if (c == QLatin1Char('0')) { ++p.maxDecimals; p.minDecimals = p.maxDecimals; }
        else if (c == QLatin1Char('#')) ++p.maxDecimals;
    }
    return p;
}

// Decimal digits of |value| rounded half-up at `decimals` places, from the 18-digit expansion.
// Returns the digits of the integer part (maybe empty) and the fraction (exactly `decimals`).
void roundedDigits(double value, int decimals, std::string& integerDigits, std::string& fractionDigits)
{
    char buffer[64];
    // %.17e gives 18 significant digits, one before the point and seventeen after; the sign is
    // dropped here and formatFloat adds it back.
    std::snprintf(buffer, sizeof buffer, "%.17e", std::fabs(value));
    // buffer: d.ddddddddddddddddde[+-]XX
    std::string mantissa;
    mantissa += buffer[0];
    const char* p = buffer + 2;
    while (*p && *p != 'e') mantissa += *p++;
    const int exponent = std::atoi(p + 1);
    // Place the point: the number is 0.mantissa * 10^(exponent + 1).
    int pointPos = exponent + 1; // digits before the point
    std::string digits = mantissa;
    if (pointPos < 0) {
        digits.insert(0, std::string(size_t(-pointPos), '0'));
        pointPos = 0;
    }
    // Pads with zeros so that the digit at index keep, which decides the rounding, always exists.
    if (int(digits.size()) < pointPos + decimals + 1) digits.append(size_t(pointPos + decimals + 1 - int(digits.size())), '0');
    const int keep = pointPos + decimals;
    std::string kept = digits.substr(0, size_t(keep));
    if (digits[size_t(keep)] >= '5') {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (kept[size_t(i)] == '9') kept[size_t(i)] = '0';
            else { ++kept[size_t(i)]; break; }
        }
        // A carry through all nines adds a leading digit: digits "996..." kept to two places
        // become "00" and then "100", and pointPos grows by one.
        if (i < 0) { kept.insert(0, "1"); ++pointPos; }
    }
    integerDigits = kept.substr(0, size_t(pointPos));
    fractionDigits = kept.substr(size_t(pointPos));
    const size_t firstNonZero = integerDigits.find_first_not_of('0');
    // Leading zeros go, so the integer part of 0.5 is empty and the pattern's '0's decide whether
    // "0" shows ("#.0" gives ".5").
    integerDigits = firstNonZero == std::string::npos ? std::string() : integerDigits.substr(firstNonZero);
}

} // namespace

QString formatFloat(double value, const QString& pattern)
{
    if (pattern.isEmpty()) return general(value);
    if (std::isnan(value) || std::isinf(value)) return general(value);
    const Pattern p = parse(pattern);
    std::string integerDigits, fractionDigits;
    roundedDigits(value, p.maxDecimals, integerDigits, fractionDigits);
    // Only zeros beyond the required decimals are dropped: 2.0 with "0.#" gives "2".
    while (int(fractionDigits.size()) > p.minDecimals && !fractionDigits.empty() && fractionDigits.back() == '0')
        fractionDigits.pop_back();
    if (int(integerDigits.size()) < p.minIntegerDigits)
        integerDigits.insert(0, size_t(p.minIntegerDigits - int(integerDigits.size())), '0');
    const bool isZero = integerDigits.find_first_not_of('0') == std::string::npos
                        && fractionDigits.find_first_not_of('0') == std::string::npos;
    std::string text;
    // The sign is judged on the rounded digits: -0.04 with "0.0" gives "0.0", not "-0.0".
    if (value < 0 && !isZero) text += '-';
    text += integerDigits;
    if (!fractionDigits.empty()) text += '.' + fractionDigits;
    // Covers a pattern with no required digits whose value rounds to nothing, e.g. 0.2 with "#".
    if (text.empty() || text == "-") text = "0";
    return QString::fromStdString(text);
}

QString general(double value)
{
    // Negative zero also compares equal here, so it prints as "0".
    if (value == 0) return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

QString date(const QDate& date) { return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

} // namespace zorvex::DisplayFormat
