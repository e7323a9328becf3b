/*
 * Compares formatted numbers with exact expected text, for standard formats, custom patterns,
 * floats and ints. The first two tests run tables of value, format and text, with a trace that
 * names the failing row; the last checks the overloads and the non-finite values.
 */
#include "engine/math/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

TEST(NumberFormatTest, StandardFormatsRoundHalvesAwayFromZero) {
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    // Rounding works on the shortest decimal digits, not the binary value: the double 1.005 lies
    // slightly below 1.005, yet F2 gives 1.01. A carry may add a digit (9.995 to 10.00), and a
    // negative that rounds to zero loses its sign.
    const Case cases[] = {
        {2.5, "F0", "3"},        {3.5, "F0", "4"},           {-2.5, "F0", "-3"},      {0.125, "F2", "0.13"},
        {1.005, "F2", "1.01"},   {0.5, "F1", "0.5"},         {12.0, "F0", "12"},      {999.4, "F0", "999"},
        {-0.4, "F0", "0"},       {1234567.891, "N2", "1,234,567.89"},                 {1234.5, "N0", "1,235"},
        {0.1234, "P1", "12.3 %"}, {5, "D3", "005"},          {1234.5678, "E2", "1.23E+003"},
        {0.00012, "G", "0.00012"}, {1e20, "G", "1E+20"},     {123.456, "G4", "123.5"}, {0.1, "", "0.1"},
        {9.995, "F2", "10.00"},  {0.0, "F2", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " of " + std::to_string(c.value));
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.text);
    }
}

TEST(NumberFormatTest, CustomFormatsDropOptionalDigitsAndKeepLiterals) {
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    // Semicolons separate the positive, negative and zero sections, and the negative section
    // supplies its own marking, so -5 prints as (5). Commas just before the point divide by 1000
    // each: 1500000 becomes 1.5. With 0.#, 99.96 rounds to 100.0 and the optional zero is dropped.
    const Case cases[] = {
        {1.5, "0.##", "1.5"},       {1.0, "0.##", "1"},        {1.256, "0.##", "1.26"},   {1.255, "0.##", "1.26"},
        {0.004, "0.##", "0"},       {-0.004, "0.##", "0"},     {-1.5, "0.##", "-1.5"},    {1234567, "#,0", "1,234,567"},
        {7, "000", "007"},          {0.5, "#.##", ".5"},       {0.25, "0%", "25%"},       {12.3, "'Lv'0", "Lv12"},
        {5, "0;(0)", "5"},          {-5, "0;(0)", "(5)"},      {0, "0;(0);zero", "zero"}, {1500000, "0,,.0M", "1.5M"},
        {12345.678, "#,0.00", "12,345.68"},                     {2.25, "0.0", "2.3"},      {99.96, "0.#", "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " of " + std::to_string(c.value));
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.text);
    }
}

TEST(NumberFormatTest, FloatsUseTheirOwnShortestDigitsAndIntsWork) {
    EXPECT_EQ(NumberFormat::Format(1.005f, "F2"), "1.01");  // the float is 1.00499999523..., written 1.005
    // Widened to double, this float would read 1.10000002384..., so it must be formatted from its
    // float digits.
    EXPECT_EQ(NumberFormat::Format(1.1f, "G"), "1.1");
    EXPECT_EQ(NumberFormat::Format(0.15f, "F1"), "0.2");
    EXPECT_EQ(NumberFormat::Format(42, "D5"), "00042");
    EXPECT_EQ(NumberFormat::Format(-42, "N0"), "-42");
    EXPECT_EQ(NumberFormat::Format(1234567, "N0"), "1,234,567");
    // Values that are not finite print as words, whatever digits the format asks for.
    EXPECT_EQ(NumberFormat::Format(std::nan(""), "F2"), "NaN");
    EXPECT_EQ(NumberFormat::Format(-INFINITY, "F2"), "-Infinity");
}
