/*
 * Checks when a log message is formatted, which hooks hear it and in what order, and that short
 * messages stay off the heap. The level and the hooks are static state of Log, so the fixture
 * restores the level and removes the hooks it registered after each test. Hooks collect lines into
 * locals of the test body, and Counted reports through a pointer how often it was formatted.
 */
#include "engine/log/Log.h"

#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Counts how often it is turned into text.
struct Counted {
    // Points at the test's own counter, so formatting a const reference or a copy still counts in
    // one place.
    int* formatted;
};

} // namespace

// The unnamed namespace is closed around this because a specialization of an fmt template cannot
// be declared inside it. Parsing of the format spec is inherited from the int formatter.
template <>
struct fmt::formatter<Counted> : fmt::formatter<int> {
    auto format(const Counted& value, fmt::format_context& context) const {
        // Incremented before printing, so the text shows the count including this call: the first
        // formatting prints 1.
        ++*value.formatted;
        return fmt::formatter<int>::format(*value.formatted, context);
    }
};

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { _level = Log::GetLevel(); }
    void TearDown() override {
        // A test may have removed some of these tokens already, so RemoveHook has to accept a
        // token it no longer knows.
        for (std::uint64_t token : _hooks) Log::RemoveHook(token);
        Log::SetLevel(_level);
    }
    std::uint64_t Hook(Log::Hook hook, LogLevel minimum = LogLevel::Debug) {
        _hooks.push_back(Log::AddHook(std::move(hook), minimum));
        return _hooks.back();
    }

private:
    LogLevel _level = LogLevel::Info;
    std::vector<std::uint64_t> _hooks;
};

struct LevelCase {
    const char* what;
    LogLevel printed;
    std::optional<LogLevel> hookHears; // no hook when empty
    bool formatted;                    // for a Debug message
};

// A message is turned into text only when it will be printed or heard.
TEST_F(LogTest, AMessageNobodyPrintsOrHearsIsNotFormatted) {
    const LevelCase cases[] = {
        {"printed at debug", LogLevel::Debug, std::nullopt, true},
        {"printed from info, no hook", LogLevel::Info, std::nullopt, false},
        {"printing off, no hook", LogLevel::None, std::nullopt, false},
        {"printed from info, a hook for everything", LogLevel::Info, LogLevel::Debug, true},
        {"printed from warning, a hook for errors", LogLevel::Warning, LogLevel::Error, false},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.what);
        Log::SetLevel(c.printed);
        std::vector<std::string> heard;
        std::optional<std::uint64_t> token;
        if (c.hookHears) token = Hook([&](LogLevel, std::string_view line) { heard.emplace_back(line); }, *c.hookHears);
        int formatted = 0;
        // A Debug message lies below both thresholds in the last case (Warning for printing, Error
        // for the hook), so the counter must stay 0 there although a hook exists.
        Log::Debug("[LogTest] value {}", Counted{&formatted});
        EXPECT_EQ(formatted, c.formatted ? 1 : 0);
        if (c.hookHears && c.formatted) {
            EXPECT_EQ(heard, std::vector<std::string>{"[LogTest] value 1"});
        }
        if (!c.formatted) {
            EXPECT_TRUE(heard.empty());
        }
        // The hook refers to heard, which dies at the end of this iteration, so it cannot wait for
        // TearDown.
        if (token) Log::RemoveHook(*token);
    }
}

TEST_F(LogTest, HooksHearTheLevelsTheyAskForInTheOrderAdded) {
    Log::SetLevel(LogLevel::None);
    std::vector<std::string> heard;
    Hook([&](LogLevel, std::string_view line) { heard.push_back("all " + std::string(line)); });
    Hook([&](LogLevel, std::string_view line) { heard.push_back("errors " + std::string(line)); }, LogLevel::Error);
    Log::Info("[LogTest] {}", 1);
    Log::Error("[LogTest] {}", 2);
    // Message 1 is Info and reaches only the first hook; message 2 is Error and reaches both, in
    // the order they were added.
    EXPECT_EQ(heard, (std::vector<std::string>{"all [LogTest] 1", "all [LogTest] 2", "errors [LogTest] 2"}));
}

// A hook that removes another and adds a third while a message is delivered: the removed one is
// not called again, the added one hears from the next message on.
TEST_F(LogTest, HooksAddedOrRemovedDuringDeliveryTakeEffectSafely) {
    Log::SetLevel(LogLevel::None);
    std::vector<std::string> heard;
    // Declared before the first hook, which captures it by reference, and filled in once the
    // second hook exists. The first hook reads it only on delivery, when the token is known.
    std::uint64_t second = 0;
    bool changed = false;
    Hook([&](LogLevel, std::string_view line) {
        heard.push_back("first " + std::string(line));
        // Limits the change to the first message; otherwise "b" would add yet another hook.
        if (changed) return;
        changed = true;
        Log::RemoveHook(second);
        Hook([&](LogLevel, std::string_view text) { heard.push_back("third " + std::string(text)); });
    });
    second = Hook([&](LogLevel, std::string_view line) { heard.push_back("second " + std::string(line)); });
    Log::Write(LogLevel::Info, "a");
    Log::Write(LogLevel::Info, "b");
    // During "a" the first hook removes the second before its turn and adds the third, which
    // misses "a". "b" then reaches the first and the third.
    EXPECT_EQ(heard, (std::vector<std::string>{"first a", "first b", "third b"}));
}

// With a hook listening and printing off, writing and formatting a short message take nothing
// from the heap.
TEST_F(LogTest, DeliveringAShortMessageAllocatesNothing) {
    Log::SetLevel(LogLevel::None);
    std::size_t total = 0;
    Hook([&](LogLevel, std::string_view line) { total += line.size(); });
    Hook([&](LogLevel, std::string_view line) { total += line.size(); }, LogLevel::Warning);
    // Sent before counting starts, so one-time allocations on first use are not charged to the
    // loop.
    Log::Info("[LogTest] warm {}", 0);
    std::size_t allocations = 0;
    {
        testsupport::AllocationCounter counter;
        for (int i = 0; i < 50; ++i) {
            Log::Write(LogLevel::Warning, "[LogTest] plain");
            Log::Info("[LogTest] step {} of {}", i, 50);
        }
        // Read while the counter is alive and before the gtest checks, which may allocate
        // themselves.
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    // Shows that the hooks really ran; without delivery, zero allocations would prove nothing.
    EXPECT_GT(total, 0u);
}

} // namespace
