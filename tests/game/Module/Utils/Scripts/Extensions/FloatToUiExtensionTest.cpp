/*
 * Pins the short text that numbers take in the UI, from a fraction up to trillions. Table-driven
 * tests run floats, and integers with a format string, through ToUiFormat and compare the exact
 * text. Where an error is due, a log hook gathers what the call logs, and the call must still
 * return something to show. The last test swaps the process-wide locale and puts it back, because
 * the text must not depend on it.
 */
#include "game/Module/Utils/Scripts/Extensions/FloatToUiExtension.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <locale>
#include <limits>
#include <string>
#include <vector>

using game::FloatToUiExtension;

namespace {

TEST(FloatToUiExtensionTest, NumbersReadShortWithTheirSuffix) {
    struct Case {
        float value;
        const char* text;
    };
    // Positive values below 1 keep one decimal, those from 1 to below 1000 become whole numbers,
    // and larger ones are divided by their unit and keep up to two decimals: 1234 is 1.234
    // thousands, so 1.23K, while 10100 drops its last zero to 10.1K. Negative values take no
    // suffix at any size.
    const Case cases[] = {
        {0.0f, "0"},
        {0.5f, "0.5"},
        {0.04f, "0.0"},
        {0.96f, "1.0"},
        {0.05f, "0.1"},  // a half rounds away from zero
        {1.0f, "1"},
        {2.5f, "3"},
        {12.0f, "12"},
        {999.0f, "999"},
        {999.4f, "999"},
        {999.6f, "1000"},  // no suffix: it was below 1000 before rounding
        {1000.0f, "1K"},
        {1500.0f, "1.5K"},
        {1234.0f, "1.23K"},
        {1235.0f, "1.24K"},
        {10100.0f, "10.1K"},
        {999999.0f, "1000K"},  // the suffix is chosen before rounding
        {1e6f, "1M"},
        {1.25e6f, "1.25M"},
        {2e9f, "2B"},
        {2147483647.0f, "2.15B"},
        {1e12f, "1T"},
        {999e12f, "999T"},
        {-0.5f, "-1"},
        {-1.0f, "-1"},
        {-5000.0f, "-5000"},
        {-1e7f, "-10000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FloatToUiExtension::ToUiFormat(c.value), c.text);
    }
}

TEST(FloatToUiExtensionTest, BeyondTrillionsItLogsAndStaysInTrillions) {
    std::vector<std::string> errors;
    const auto hook = engine::Log::AddHook([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {1e15f, "1000T"},
        {2.5e16f, "25000T"},
        {std::numeric_limits<float>::infinity(), "InfinityT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Emptied for each value, so the count below proves one error per call and not a running
        // total.
        errors.clear();
        EXPECT_EQ(FloatToUiExtension::ToUiFormat(c.value), c.text);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("[FloatToUiExtension] ", 0), 0u) << errors[0];
    }
    errors.clear();
    // 999 trillion is still in range: the same text form, but with nothing logged.
    EXPECT_EQ(FloatToUiExtension::ToUiFormat(999e12f), "999T");
    EXPECT_TRUE(errors.empty());
    engine::Log::RemoveHook(hook);
}

TEST(FloatToUiExtensionTest, AnIntegerFillsItsFormat) {
    struct Case {
        int value;
        const char* format;
        const char* text;
    };
    // Each {0} is replaced, even when repeated, and a doubled brace stands for a literal one, so
    // {{{0}}} gives an opening brace, 1K and a closing brace.
    const Case cases[] = {
        {1500, "x{0}", "x1.5K"},
        {250, "{0}", "250"},
        {0, "+{0}", "+0"},
        {2000000, "{0} / {0}", "2M / 2M"},
        {1000, "{{{0}}}", "{1K}"},
        {-20, "{0}", "-20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FloatToUiExtension::ToUiFormat(c.value, c.format), c.text);
    }
}

TEST(FloatToUiExtensionTest, AnUnreadableFormatLogsAndShowsTheNumberAlone) {
    int errors = 0;
    const auto hook = engine::Log::AddHook([&](engine::LogLevel level, std::string_view) { errors += level == engine::LogLevel::Error; });
    // Index 1 has no argument to fill it, and the next format never closes its brace; both lose
    // the x as well.
    EXPECT_EQ(FloatToUiExtension::ToUiFormat(1500, "x{1}"), "1.5K");
    EXPECT_EQ(FloatToUiExtension::ToUiFormat(1500, "x{0"), "1.5K");
    EXPECT_EQ(errors, 2);
    // The hook counts into a local variable, so it must be gone before the test returns.
    engine::Log::RemoveHook(hook);
}

// A decimal comma, as a German device writes numbers.
struct CommaNumpunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits, so a number written through this locale would read -5.000 instead of
    // -5000.
    std::string do_grouping() const override { return "\3"; }
};

TEST(FloatToUiExtensionTest, TheDecimalPointIgnoresTheProcessLocale) {
    // The new locale owns the facet and deletes it, hence no delete here. The call returns the
    // previous global locale, which is kept for the restore.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct));
    EXPECT_EQ(FloatToUiExtension::ToUiFormat(1500.0f), "1.5K");
    EXPECT_EQ(FloatToUiExtension::ToUiFormat(0.5f), "0.5");
    EXPECT_EQ(FloatToUiExtension::ToUiFormat(-5000.0f), "-5000");
    std::locale::global(before);
}

} // namespace
