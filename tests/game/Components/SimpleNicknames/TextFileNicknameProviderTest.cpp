/*
 * Tests a nickname provider that reads its names from a text asset, one name per line, and hands
 * them out either freely or without repeats within a cycle. A test writes a file into a temporary
 * asset folder, calls Construct() to start the load and then Frame() to let it complete, so the
 * states before, during and after loading can be checked apart. Without a usable list, a request
 * gets a numbered fallback name instead. The engine state involved is static, so the fixture sets
 * it up and clears it around each test.
 */
#include "game/Components/SimpleNicknames/NicknameInstaller.h"
#include "game/Components/SimpleNicknames/TextFileNicknameProvider.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/support/TestFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fmt/format.h>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using game::TextFileNicknameProvider;
using testsupport::LogCapture;
using Names = std::vector<std::string>;

class NicknameProviderTest : public ::testing::Test {
protected:
    // The fixed seed makes the random draws the same on each run, which the tests with 200 and
    // 20000 draws rely on for a stable result.
    void SetUp() override {
        engine::Time::Reset();
        engine::Random::InitState(11);
        engine::AssetRegistry::SetRoot(root.path());
        engine::TextAsset::RegisterProvider();
        provider.nicknamesFile = {"Names"};
    }
    // Most tests write their own Names.txt, so text cached under that name must not survive into
    // the next test.
    void TearDown() override {
        engine::AssetCatalogue::Reset();
        engine::TextAsset::ClearCache();
        engine::Resources::SetProvider<engine::TextAsset>(nullptr);
        engine::Time::Reset();
    }
    // A load started by Construct() stays pending until this runs; tests that check the loading
    // state do so before calling it.
    static void Frame() {
        engine::Time::BeginFrame(0.02f);
        engine::AssetCatalogue::ProcessCompletions();
    }
    // Writes the names file, injects the provider and lets the load complete.
    void Load(const std::string& text) {
        root.Write("Names.txt", text);
        provider.Construct();
        Frame();
    }
    // The pattern rejects zero and leading zeros but still lets 999 through, so the range check
    // has to refuse it: "Player998" passes, "Player999" and "Player07" do not. At most three
    // digits reach stoi, so it cannot overflow.
    static bool IsFallback(const std::string& name) {
        static const std::regex pattern("Player([1-9][0-9]{0,2})");
        std::smatch match;
        if (!std::regex_match(name, match, pattern)) return false;
        const int number = std::stoi(match[1]);
        return number >= 1 && number <= 998;
    }

    testsupport::TempFolder root;
    TextFileNicknameProvider provider;
};

TEST_F(NicknameProviderTest, TheFileBecomesTrimmedNonBlankLinesInFileOrderUpToTheLimit) {
    struct Case {
        const char* label;
        std::string text;
        int max;
        Names expected;
    };
    std::string sixty;
    Names firstFifty;
    for (int i = 1; i <= 60; ++i) {
        sixty += fmt::format("Name{0}\n", i);
        if (i <= 50) firstFifty.push_back(fmt::format("Name{0}", i));
    }
    // Trimming and dropping blank lines come before the limit is applied. With a limit of 2,
    // "\n\nA\n\n\nB\nC\n" gives A and B, because the blank lines use up no places and only C is
    // cut.
    const std::vector<Case> cases = {
        {"carriage returns, padding, a blank line", "Ann\r\n  Bob \r\n\r\nCid\r\n", 50, {"Ann", "Bob", "Cid"}},
        {"no final line feed, tabs and blanks", "\n\n \t \nDee\t", 50, {"Dee"}},
        {"inner spaces stay, duplicates are names", " Two Words \nEve\nEve\n", 50, {"Two Words", "Eve", "Eve"}},
        {"blank lines do not count toward the limit", "\n\nA\n\n\nB\nC\n", 2, {"A", "B"}},
        {"sixty lines, the first fifty", sixty, 50, firstFifty},
        {"a limit of zero", "A\nB\n", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TextFileNicknameProvider fresh;
        // The label doubles as the asset name, so each case loads a file of its own and cannot
        // meet text cached by an earlier one.
        fresh.nicknamesFile = {c.label};
        fresh.maxNicknamesCount = c.max;
        root.Write(std::string(c.label) + ".txt", c.text);
        LogCapture log(engine::LogLevel::Info);
        fresh.Construct();
        Frame();
        EXPECT_TRUE(fresh.IsInitialized());
        EXPECT_EQ(fresh.AllNicknames(), c.expected);
        EXPECT_EQ(fresh.AvailableNicknames(), c.expected);
        // The logged number counts the names kept, not the lines read: 50 for the sixty-line file
        // and 0 for the limit of zero.
        EXPECT_TRUE(log.Has({fmt::format("Loaded {0} nicknames", c.expected.size())}));
    }
}

TEST_F(NicknameProviderTest, UniqueNamesDoNotRepeatUntilAllWereHandedOutThenTheCycleRefills) {
    Load("Ann\nBob\nCid\n");
    const std::set<std::string> all{"Ann", "Bob", "Cid"};
    std::set<std::string> first;
    for (int i = 0; i < 3; ++i) first.insert(provider.GetNickname(true));
    EXPECT_EQ(first, all);
    EXPECT_TRUE(provider.AvailableNicknames().empty());

    LogCapture log(engine::LogLevel::Info);
    // The cycle is empty here, so this request refills it with three names and takes one, which
    // leaves two.
    const std::string fourth = provider.GetNickname(true);
    EXPECT_TRUE(all.count(fourth));
    EXPECT_TRUE(log.Has({"All unique nicknames were used, cleared the used list"}));
    EXPECT_EQ(provider.AvailableNicknames().size(), 2u);

    // A set drops duplicates, so three draws can equal the full list only if none of them repeats.
    std::set<std::string> rest{fourth, provider.GetNickname(true), provider.GetNickname(true)};
    EXPECT_EQ(rest, all) << "the refilled cycle hands out the other two";
    // Six draws have been made so far, two whole cycles, so each block of three starts exactly on
    // a cycle boundary.
    for (int cycle = 0; cycle < 10; ++cycle) {
        std::set<std::string> block;
        for (int i = 0; i < 3; ++i) block.insert(provider.GetNickname(true));
        EXPECT_EQ(block, all) << "cycle " << cycle;
    }
}

TEST_F(NicknameProviderTest, NonUniqueNamesComeFromTheListAndLeaveTheCycleAlone) {
    Load("Ann\nBob\nCid\n");
    std::set<std::string> seen;
    // With uniform draws from three names, the chance of missing a given one in 200 tries is
    // (2/3)^200, which is negligible.
    for (int i = 0; i < 200; ++i) seen.insert(provider.GetNickname(false));
    EXPECT_EQ(seen, (std::set<std::string>{"Ann", "Bob", "Cid"})) << "uniform draws reach every name";
    EXPECT_EQ(provider.AvailableNicknames().size(), 3u);
}

TEST_F(NicknameProviderTest, AFileWithoutNamesLoadsAndEveryRequestFallsBackWithAWarning) {
    for (const char* text : {"", "\n  \r\n\t\n"}) {
        SCOPED_TRACE(testing::Message() << "file '" << text << "'");
        TextFileNicknameProvider empty;
        empty.nicknamesFile = {"Empty"};
        root.Write("Empty.txt", text);
        empty.Construct();
        Frame();
        // Both passes write the same Empty.txt, so the cached text has to go before the second one
        // loads.
        engine::TextAsset::ClearCache();
        // A file without names still counts as loaded; that is what separates this case, which
        // warns, from a failed load, which does not.
        ASSERT_TRUE(empty.IsInitialized());
        EXPECT_TRUE(empty.AllNicknames().empty());
        for (bool unique : {true, false}) {
            LogCapture log(engine::LogLevel::Warning);
            EXPECT_TRUE(IsFallback(empty.GetNickname(unique)));
            EXPECT_TRUE(log.Has({"No nicknames available, returning default"}));
        }
    }
}

TEST_F(NicknameProviderTest, RequestsWhileLoadingGetAFallbackAndLogNothing) {
    root.Write("Names.txt", "Ann\n");
    provider.Construct();
    EXPECT_TRUE(provider.IsLoading());
    LogCapture log(engine::LogLevel::Debug);
    EXPECT_TRUE(IsFallback(provider.GetNickname(true)));
    EXPECT_TRUE(IsFallback(provider.GetNickname(false)));
    // The streamed front() is evaluated only when the expectation fails, so it is never called on
    // an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    Frame();
    EXPECT_EQ(provider.GetNickname(true), "Ann");
}

// The provider is never constructed here, so each request takes the fallback path. The ASSERT
// guards the parsing: substr(6) skips the six letters of "Player", and the sorted set then gives
// the lowest and highest number at its two ends.
TEST_F(NicknameProviderTest, FallbackNumbersRunFromOneTo998) {
    std::set<int> numbers;
    for (int i = 0; i < 20000; ++i) {
        const std::string name = provider.GetNickname(true);
        ASSERT_TRUE(IsFallback(name)) << name;
        numbers.insert(std::stoi(name.substr(6)));
    }
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 998);
}

TEST_F(NicknameProviderTest, AFailedLoadIsLoggedLeavesTheProviderUnloadedAndTheNextInjectionRetries) {
    provider.nicknamesFile = {"Later"};
    LogCapture errors(engine::LogLevel::Error);
    provider.Construct();
    Frame();
    EXPECT_TRUE(errors.Has({"Failed to load nicknames file from the asset catalogue", "Later"}));
    EXPECT_FALSE(provider.IsInitialized());
    EXPECT_FALSE(provider.IsLoading());
    {
        LogCapture warnings(engine::LogLevel::Warning);
        EXPECT_TRUE(IsFallback(provider.GetNickname(true)));
        EXPECT_TRUE(warnings.lines.empty()) << "unloaded is not 'no names'";
    }
    // After the failure the provider is neither loading nor initialized, so the next Construct()
    // starts a new load, which now finds the file.
    root.Write("Later.txt", "Ann\nBob\n");
    provider.Construct();
    Frame();
    EXPECT_TRUE(provider.IsInitialized());
    EXPECT_EQ(provider.AllNicknames(), (Names{"Ann", "Bob"}));
}

TEST_F(NicknameProviderTest, LaterInjectionsNeitherReloadNorRefillTheCycle) {
    root.Write("Names.txt", "Ann\nBob\nCid\n");
    provider.Construct();
    provider.Construct(); // a second scene injects it before the first load completed
    Frame();
    // A second frame gives a doubled load the chance to complete too, which would show up as more
    // than three available names.
    Frame();
    EXPECT_EQ(provider.AvailableNicknames().size(), 3u) << "one load fills the cycle once";

    const std::string taken = provider.GetNickname(true);
    root.Write("Other.txt", "Zed\n");
    // Pointing the provider at another file makes a reload visible: Zed would replace the list,
    // and a refill would bring the available names back from two to three.
    provider.nicknamesFile = {"Other"};
    provider.Construct(); // the next level
    Frame();
    EXPECT_EQ(provider.AllNicknames(), (Names{"Ann", "Bob", "Cid"}));
    EXPECT_EQ(provider.AvailableNicknames().size(), 2u);
    EXPECT_EQ(std::count(provider.AvailableNicknames().begin(), provider.AvailableNicknames().end(), taken), 0);
}

TEST_F(NicknameProviderTest, TheInstallerBindsTheProviderAndInjectsItWithTheContainer) {
    root.Write("Names.txt", "Ann\n");
    game::NicknameInstaller installer;
    installer.nicknameProvider = &provider;
    engine::DiContainer container;
    // Installing only registers the binding. The injection that calls Construct() happens in
    // ResolveNonLazy(), and both the interface and the concrete type lead to the same object.
    container.Install(installer);
    EXPECT_FALSE(provider.IsLoading()) << "nothing starts before the container resolves";
    container.ResolveNonLazy();
    EXPECT_TRUE(provider.IsLoading());
    EXPECT_EQ(container.Resolve<game::INicknameProvider>(), &provider);
    EXPECT_EQ(container.Resolve<TextFileNicknameProvider>(), &provider);
    Frame();
    EXPECT_EQ(container.Resolve<game::INicknameProvider>()->GetNickname(true), "Ann");
    container.Dispose();

    // With no provider assigned, the installer must log an error and leave the interface unbound.
    game::NicknameInstaller empty;
    engine::DiContainer other;
    LogCapture errors(engine::LogLevel::Error);
    other.Install(empty);
    EXPECT_TRUE(errors.Has({"[NicknameInstaller]"}));
    EXPECT_FALSE(other.HasBinding<game::INicknameProvider>());
}

} // namespace
