/*
 * Checks DisplayFormat::formatFloat against the number patterns of the grids and against an empty
 * pattern. Each table row holds one value and its text under all six patterns, so one loop tries
 * every value with every pattern.
 */
#include "data/DisplayFormat.h"

#include <gtest/gtest.h>

using zorvex::DisplayFormat::formatFloat;

// One value and the exact text formatFloat must give for it under each pattern, named in the
// comment beside each field.
struct FormatCase {
    double value;
    const char* f00;   // "0.0"
    const char* f0;    // "0"
    const char* fh0;   // "#0"
    const char* fh00;  // "#0.0"
    const char* fh_0;  // "#.0"
    const char* f0h;   // "0.#"
};

// Halves go away from zero (0.5 gives 1, -0.5 gives -1), a minus is dropped when the result is
// zero (-0.04 gives 0.0), "#.0" writes no zero before the point (.5) and "0.#" drops a zero
// decimal (5 gives 5).
TEST(DisplayFormat, PatternsOfTheGrids)
{
    const FormatCase cases[] = {
        {0, "0.0", "0", "0", "0.0", ".0", "0"},
        {0.05, "0.1", "0", "0", "0.1", ".1", "0.1"},
        {0.5, "0.5", "1", "1", "0.5", ".5", "0.5"},
        {5, "5.0", "5", "5", "5.0", "5.0", "5"},
        {5.25, "5.3", "5", "5", "5.3", "5.3", "5.3"},
        {5.05, "5.0", "5", "5", "5.0", "5.0", "5"},
        {-0.04, "0.0", "0", "0", "0.0", ".0", "0"},
        {12.25, "12.3", "12", "12", "12.3", "12.3", "12.3"},
        {12.345, "12.3", "12", "12", "12.3", "12.3", "12.3"},
        {102.5, "102.5", "103", "103", "102.5", "102.5", "102.5"},
        {2.5, "2.5", "3", "3", "2.5", "2.5", "2.5"},
        {-3.75, "-3.8", "-4", "-4", "-3.8", "-3.8", "-3.8"},
        {9.96, "10.0", "10", "10", "10.0", "10.0", "10"},
        {-0.5, "-0.5", "-1", "-1", "-0.5", "-.5", "-0.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(formatFloat(c.value, "0.0"), c.f00);
        EXPECT_EQ(formatFloat(c.value, "0"), c.f0);
        EXPECT_EQ(formatFloat(c.value, "#0"), c.fh0);
        EXPECT_EQ(formatFloat(c.value, "#0.0"), c.fh00);
        EXPECT_EQ(formatFloat(c.value, "#.0"), c.fh_0);
        EXPECT_EQ(formatFloat(c.value, "0.#"), c.f0h);
    }
}

// An empty pattern gives a general form: 0.1 + 0.2, whose double is not exactly 0.3, still prints
// as 0.3, and a whole value prints without a point.
TEST(DisplayFormat, NoPatternGivesGeneralForm)
{
    EXPECT_EQ(formatFloat(0.1 + 0.2, ""), "0.3");
    EXPECT_EQ(formatFloat(12, ""), "12");
    EXPECT_EQ(formatFloat(-459.65, ""), "-459.65");
}
