/*
 * Checks a build helper that writes Android keep rules into a project folder, and a set of
 * analytics trackers that settings can select. The build tests each work in a fresh temporary
 * folder and compare the complete text or the error. The tracker tests cover selection, where the
 * factory picks from a table of named instances, and sending, where one event passes through a
 * list of trackers and must come out unchanged.
 */
#include "engine/support/TestFolders.h"

#include "game/WexoToolKit/Runtime/Core/Analytics/AnalyticsImplementationFactory.h"
#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEventBasic.h"
#include "game/WexoToolKit/SDKImplementations/DevToDev/DevToDevBuildPipelineHelper.h"
#include "game/WexoToolKit/SDKImplementations/DevToDev/DevToDevTrackers.h"
#include "game/WexoToolKit/SDKImplementations/Firebase/FBDesignEventTracker.h"
#include "game/WexoToolKit/SDKImplementations/GameAnalytics/GameAnalyticsTrackers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace game {
namespace {

constexpr const char* RULES = "Assets/Plugins/Android/proguard-user.txt";

TEST(DevToDevBuildPipelineHelperTest, WritesTheTwoRulesMakingTheFolders) {
    testsupport::TempFolder project;

    DevToDevBuildPipelineHelper::CreateProguard(project.path(), "com.example.analytics");

    // The package name appears in both rules with `.**` after it, which covers its subpackages
    // too. The comparison is exact, so a missing last newline or a changed space fails it.
    EXPECT_EQ(project.Read(RULES), "-keep class com.example.analytics.** { *; }\n-dontwarn com.example.analytics.**\n");
}

TEST(DevToDevBuildPipelineHelperTest, ReplacesAnEarlierFileWholly) {
    testsupport::TempFolder project;
    // The old text is longer than the two new rules, so a write that did not truncate the file
    // would leave its tail behind and fail the comparison.
    project.Write(RULES, "-keep class old.** { *; }\n-keep class other.** { *; }\n# a long comment that is longer than the rules\n");

    DevToDevBuildPipelineHelper::CreateProguard(project.path(), "com.example.analytics");

    EXPECT_EQ(project.Read(RULES), "-keep class com.example.analytics.** { *; }\n-dontwarn com.example.analytics.**\n");
}

TEST(DevToDevBuildPipelineHelperTest, AFolderThatCannotBeWrittenIsTheCallersError) {
    testsupport::TempFolder project;
    // A file where the folder should be: no permission trick needed, and root cannot bypass it.
    project.Write("Assets/Plugins", "not a folder");

    EXPECT_THROW(DevToDevBuildPipelineHelper::CreateProguard(project.path(), "com.example.analytics"),
                 std::filesystem::filesystem_error);
}

// An edition that lists these trackers gets them through the tracker factory by their names.
TEST(OtherTrackersTest, TheFactoryFindsEachTrackerByItsSettingsName) {
    // The table's order differs from the order requested below, which lets the test tell whether
    // the result follows the request or the table.
    const std::vector<AnalyticsImplementationFactory::RegisteredTracker> registered = {
        {"game.DTDLevelStartTracker", std::make_shared<DTDLevelStartTracker>()},
        {"game.DTDTutorialStepTracker", std::make_shared<DTDTutorialStepTracker>()},
        {"game.FBDesignEventTracker", std::make_shared<FBDesignEventTracker>()},
        {"game.GALevelStartTracker", std::make_shared<GALevelStartTracker>()},
        {"game.GALevelFailTracker", std::make_shared<GALevelFailTracker>()},
    };

    // Asks for table entries 3, 0 and 2, in that order. The tutorial step and level fail trackers
    // are registered but not requested, so they must not appear.
    const auto list = AnalyticsImplementationFactory::CreateTrackersFromSettings(
        {TrackersEnum::GALevelStartTracker, TrackersEnum::DTDLevelStartTracker, TrackersEnum::FBDesignEventTracker}, registered);

    ASSERT_EQ(list.size(), 3u);
    // Equality here is pointer equality: the factory has to return the registered instance itself,
    // not another object of the same class.
    EXPECT_EQ(list[0], registered[3].tracker);
    EXPECT_EQ(list[1], registered[0].tracker);
    EXPECT_EQ(list[2], registered[2].tracker);
}

TEST(OtherTrackersTest, TheProductAnalyticsTrackersReportNothingAndLeaveTheEventAlone) {
    std::vector<std::unique_ptr<ITracker>> trackers;
    trackers.push_back(std::make_unique<DTDCustomEventTracker>());
    trackers.push_back(std::make_unique<DTDHardCurrencyTracker>());
    trackers.push_back(std::make_unique<DTDLevelCompleteTracker>());
    trackers.push_back(std::make_unique<DTDLevelFailTracker>());
    trackers.push_back(std::make_unique<DTDLevelStartTracker>());
    trackers.push_back(std::make_unique<DTDLevelUpTracker>());
    trackers.push_back(std::make_unique<DTDPurchaseSuccessTracker>());
    trackers.push_back(std::make_unique<DTDSendCurrentBalance>());
    trackers.push_back(std::make_unique<DTDSoftCurrencyTracker>());
    trackers.push_back(std::make_unique<DTDTutorialCompleteTracker>());
    trackers.push_back(std::make_unique<DTDTutorialStepTracker>());
    trackers.push_back(std::make_unique<FBDesignEventTracker>());
    DesignEventBasic designEvent;
    designEvent.SetEventName("soft_currency");
    designEvent.AddKeyValue("amount", "25");
    // Taken by value before the loop, so a tracker that edits the event cannot change the copy as
    // well.
    const DesignEventValueList before = designEvent.Values().Entries();

    for (const auto& tracker : trackers) tracker->TrackEvent(designEvent);

    EXPECT_EQ(designEvent.EventName(), "soft_currency");
    EXPECT_EQ(designEvent.Values().Entries(), before);
}

} // namespace
} // namespace game
