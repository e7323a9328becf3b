/*
 * Runs the command-line parser over tables of argument lists. Accepted lists are compared with a
 * complete set of options, built by starting from the defaults and editing just the fields the
 * arguments should touch, so a field changed by accident fails as well. Rejected lists must make
 * parsing fail with a message that contains a given fragment. Two smaller tests cover the
 * argc/argv entry point and the usage text.
 */
#include "engine/core/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace engine;

namespace {

// The views in args point at string literals, which live as long as the program, so the table owns
// no argument text.
struct AcceptedCase {
    const char* label;
    std::vector<std::string_view> args;
    CommandLineOptions expected;
};

// Takes a plain function pointer, so a lambda passed here must capture nothing.
CommandLineOptions With(void (*edit)(CommandLineOptions&)) {
    CommandLineOptions options;
    edit(options);
    return options;
}

// Uses EXPECT rather than ASSERT so that one run reports each field that differs. A field added to
// the options has to be compared here too, or the tables will not notice it.
void ExpectSameOptions(const CommandLineOptions& actual, const CommandLineOptions& expected) {
    EXPECT_EQ(actual.headless, expected.headless);
    EXPECT_EQ(actual.frames, expected.frames);
    // Allows a few units in the last place, since a float read from text need not match the
    // literal bit for bit.
    EXPECT_FLOAT_EQ(actual.fixedDeltaTime, expected.fixedDeltaTime);
    EXPECT_EQ(actual.seed, expected.seed);
    EXPECT_EQ(actual.hasSeed, expected.hasSeed);
    EXPECT_EQ(actual.dataDir, expected.dataDir);
    EXPECT_EQ(actual.assetsDir, expected.assetsDir);
    EXPECT_EQ(actual.screenshot, expected.screenshot);
    EXPECT_EQ(actual.logLevel, expected.logLevel);
    EXPECT_EQ(actual.help, expected.help);
}

TEST(CommandLineTest, AcceptsEveryOptionInBothForms) {
    // Two rows lean on zero defaults: "--frames=0" must equal untouched options, and "--seed=0"
    // may differ in hasSeed alone, the flag that tells a given seed of 0 from no seed.
    const std::vector<AcceptedCase> cases = {
        {"nothing", {}, CommandLineOptions{}},
        {"headless", {"--headless"}, With([](CommandLineOptions& o) { o.headless = true; })},
        {"frames", {"--frames", "120"}, With([](CommandLineOptions& o) { o.frames = 120; })},
        {"frames zero", {"--frames=0"}, CommandLineOptions{}},
        {"fixed dt", {"--fixed-dt", "0.016"}, With([](CommandLineOptions& o) { o.fixedDeltaTime = 0.016f; })},
        {"fixed dt inline", {"--fixed-dt=0.02"}, With([](CommandLineOptions& o) { o.fixedDeltaTime = 0.02f; })},
        {"seed", {"--seed", "18446744073709551615"}, With([](CommandLineOptions& o) {
             // This is 2^64 - 1, the largest unsigned 64-bit value; going through a signed integer
             // or a double would lose it.
             o.seed = 18446744073709551615ull;
             o.hasSeed = true;
         })},
        {"seed zero is still a given seed", {"--seed=0"}, With([](CommandLineOptions& o) { o.hasSeed = true; })},
        {"data dir", {"--data-dir", "/tmp/a b"}, With([](CommandLineOptions& o) { o.dataDir = "/tmp/a b"; })},
        {"value may look like an option", {"--data-dir", "--odd"}, With([](CommandLineOptions& o) { o.dataDir = "--odd"; })},
        {"assets dir", {"--assets-dir", "/opt/coilfray/assets"}, With([](CommandLineOptions& o) { o.assetsDir = "/opt/coilfray/assets"; })},
        {"screenshot", {"--screenshot=shot.png"}, With([](CommandLineOptions& o) { o.screenshot = "shot.png"; })},
        {"log level", {"--log-level", "warning"}, With([](CommandLineOptions& o) { o.logLevel = LogLevel::Warning; })},
        {"help", {"--help"}, With([](CommandLineOptions& o) { o.help = true; })},
        {"help wins over a conflict", {"--headless", "--screenshot", "a.png", "--help"}, With([](CommandLineOptions& o) {
             // The table of rejected input shows this pair failing by itself. With --help the
             // parse succeeds, and both values are still stored.
             o.headless = true;
             o.screenshot = "a.png";
             o.help = true;
         })},
        {"later overrides earlier", {"--frames", "5", "--frames", "7"}, With([](CommandLineOptions& o) { o.frames = 7; })},
        {"headless run", {"--headless", "--frames", "300", "--fixed-dt", "0.02", "--seed", "42"},
         With([](CommandLineOptions& o) {
             o.headless = true;
             o.frames = 300;
             o.fixedDeltaTime = 0.02f;
             o.seed = 42;
             o.hasSeed = true;
         })},
    };
    for (const AcceptedCase& c : cases) {
        SCOPED_TRACE(c.label);
        CommandLineOptions options;
        options.frames = 99; // parsing starts from the defaults, not from what the caller passed in
        // A leftover text shows that a successful parse clears the message.
        std::string error = "stale";
        ASSERT_TRUE(CommandLine::Parse(c.args, options, error)) << error;
        EXPECT_EQ(error, "");
        ExpectSameOptions(options, c.expected);
    }
}

struct RejectedCase {
    std::vector<std::string_view> args;
    // Searched for as a substring, so a row can pin the exact wording or just the option's name.
    std::string_view errorMentions;
};

TEST(CommandLineTest, RejectsBadInputWithAMessageNamingTheOption) {
    // The conflict between --headless and --screenshot is listed in both orders, so the check
    // cannot depend on which comes first. For "--window=3" the message names the option without
    // its value.
    const std::vector<RejectedCase> cases = {
        {{"--window"}, "unknown option '--window'"},
        {{"--window=3"}, "unknown option '--window'"},
        {{"-h"}, "unexpected argument '-h'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-1"}, "--frames"},
        {{"--frames", "ten"}, "'ten'"},
        {{"--frames", "10x"}, "'10x'"},
        {{"--frames", ""}, "--frames"},
        {{"--frames", "99999999999999999999999"}, "--frames"},
        {{"--fixed-dt", "0"}, "--fixed-dt"},
        {{"--fixed-dt", "-0.1"}, "--fixed-dt"},
        {{"--fixed-dt", "16"}, "at most 1"},
        {{"--fixed-dt", "nan"}, "--fixed-dt"},
        {{"--fixed-dt", "inf"}, "--fixed-dt"},
        {{"--fixed-dt", "0.02s"}, "--fixed-dt"},
        {{"--seed", "-3"}, "--seed"},
        {{"--seed", "1.5"}, "--seed"},
        {{"--data-dir="}, "--data-dir"},
        {{"--assets-dir="}, "--assets-dir"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--log-level", "loud"}, "'loud'"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--headless", "--screenshot", "out.png"}, "--headless"},
        {{"--screenshot", "out.png", "--headless"}, "--screenshot needs a renderer"},
    };
    for (const RejectedCase& c : cases) {
        // Labels the case by its arguments: {"--frames", ""} becomes "[--frames][]", where the
        // brackets keep the empty argument visible.
        std::string joined;
        for (std::string_view arg : c.args) joined += fmt::format("[{}]", arg);
        SCOPED_TRACE(joined);
        CommandLineOptions options;
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(c.args, options, error));
        EXPECT_NE(error.find(c.errorMentions), std::string::npos) << error;
    }
}

TEST(CommandLineTest, ArgvFormSkipsTheProgramName) {
    // The count of 4 includes the program's path, so three arguments remain to be parsed.
    const char* argv[] = {"/usr/bin/coilfray", "--headless", "--frames", "3"};
    CommandLineOptions options;
    std::string error;
    ASSERT_TRUE(CommandLine::Parse(4, argv, options, error)) << error;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 3);
}

TEST(CommandLineTest, UsageListsEveryAcceptedOption) {
    const std::string usage = CommandLine::Usage();
    // This list is kept by hand: a new option is checked against the usage text once it is added
    // here.
    for (std::string_view option : {"--headless", "--frames", "--fixed-dt", "--seed", "--data-dir", "--assets-dir",
                                    "--screenshot", "--log-level", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

} // namespace
