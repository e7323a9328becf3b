/*
 * Runs the downloader against two fakes, one answering remote text values and one taking bundle
 * requests, and checks which keys are read, in which order, and what request comes out. Both fakes
 * return finished tasks, so a download ends inside the call and no frames have to be stepped. The
 * fakes and the downloader are made anew for each case, because their lists only grow and the
 * expectations compare them whole.
 */
#include "game/WexoToolKit/Runtime/Core/Subscriptions/RemoteSubDownloader.h"

#include "game/WexoToolKit/Runtime/Data/SubscriptionCatalog.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace game {
namespace {

// Remote text values the test sets; every read is kept.
class FakeRemoteStrings : public IGetRemoteStringValue {
public:
    // The key is noted before the lookup, so a read that falls back to the default is recorded
    // too. A key set to an empty text would count as found and be answered as empty.
    engine::Task<std::string> GetRemoteStringValue(std::string key, std::string defaultValue) override {
        reads.push_back(key);
        auto found = values.find(key);
        return engine::FromResult(found == values.end() ? defaultValue : found->second);
    }
    std::map<std::string, std::string> values;
    std::vector<std::string> reads;
};

class RecordingBundles : public IDownloadBundle {
public:
    // The four arguments are joined with "|" so that one comparison checks their values and their
    // places. The answer carries a name, "Built/" and the bundle, which makes the reference count
    // as set.
    engine::Task<engine::PrefabReference> DownloadBundle(std::string bundleName, std::string gameName, std::string assetName,
                                                         std::string version) override {
        requests.push_back(bundleName + "|" + gameName + "|" + assetName + "|" + version);
        return engine::FromResult(engine::PrefabReference{"Built/" + bundleName});
    }
    std::vector<std::string> requests;
};

SubscriptionViewData View(const char* name, const char* bundle, const char* asset, const char* version) {
    SubscriptionViewData view;
    view.Name = name;
    view.RemoteSettings.BundleName = bundle;
    view.RemoteSettings.TemplateName = asset;
    view.RemoteSettings.Version = version;
    return view;
}

TEST(RemoteSubDownloaderTest, RemoteValuesOverTheCatalogueNameTheBundle) {
    struct Case {
        const char* label;
        SubscriptionViewData view;
        const char* id;
        const char* postfix;
        std::map<std::string, std::string> remote;
        std::vector<std::string> reads;
        const char* request;
    };
    // In the second case the remote "spring" replaces the catalogue's bundle name first and the
    // postfix "2" is added afterwards, giving "spring2"; the asset name gets no postfix. In the
    // last case the plain "bundleName" is present but not read, since this view's keys start with
    // "other_subscription_main_".
    const Case cases[] = {
        {"the main offer with the catalogue's names",
         View("main", "subscriptionbundle", "Template", "1.0.0"),
         "subscription_main",
         "",
         {},
         {"version", "bundleName", "assetName"},
         "subscriptionbundle|com.game|Template|1.0.0"},
        {"the main offer's second variant with remote names",
         View("main", "subscriptionbundle", "Template", "1.0.0"),
         "subscription_main",
         "2",
         {{"version", "3.1.0"}, {"bundleName", "spring"}, {"assetName", "Spring"}},
         {"version", "bundleName", "assetName"},
         "spring2|com.game|Spring|3.1.0"},
        {"an empty catalogue version reads as 1.0.0",
         View("main", "subscriptionbundle", "Template", ""),
         "subscription_main",
         "",
         {},
         {"version", "bundleName", "assetName"},
         "subscriptionbundle|com.game|Template|1.0.0"},
        {"another view reads keys with its prefix only",
         View("other", "otherbundle", "Other", "1.0.0"),
         "subscription_main",
         "",
         {{"bundleName", "ignored"}, {"other_subscription_main_bundleName", "remoteother"}},
         {"other_subscription_main_version", "other_subscription_main_bundleName", "other_subscription_main_assetName"},
         "remoteother|com.game|Other|1.0.0"},
    };
    for (const Case& c : cases) {
        auto remote = std::make_shared<FakeRemoteStrings>();
        remote->values = c.remote;
        auto bundles = std::make_shared<RecordingBundles>();
        RemoteSubDownloader downloader(bundles, remote, "com.game");
        engine::Task<engine::PrefabReference> task = downloader.DownloadSubscription(c.view, c.id, c.postfix);
        // The result is read on the next line, so an unfinished task has to stop the test here.
        ASSERT_TRUE(task.IsCompleted()) << c.label;
        EXPECT_TRUE(task.Result().IsSet()) << c.label;
        EXPECT_EQ(remote->reads, c.reads) << c.label;
        EXPECT_EQ(bundles->requests, std::vector<std::string>{c.request}) << c.label;
    }
}

TEST(RemoteSubDownloaderTest, AViewWithoutDefaultNamesAsksForNothing) {
    // One view lacks the bundle name and the other the asset name, so either gap alone must stop
    // the download.
    const SubscriptionViewData views[] = {View("main", "", "Template", "1.0.0"), View("main", "bundle", "", "1.0.0")};
    for (const SubscriptionViewData& view : views) {
        auto remote = std::make_shared<FakeRemoteStrings>();
        // Both remote names are available, so an empty result can't come from a lack of remote
        // values.
        remote->values = {{"bundleName", "remote"}, {"assetName", "Remote"}};
        auto bundles = std::make_shared<RecordingBundles>();
        RemoteSubDownloader downloader(bundles, remote, "com.game");
        engine::Task<engine::PrefabReference> task = downloader.DownloadSubscription(view, "subscription_main", "");
        EXPECT_FALSE(task.Result().IsSet());
        EXPECT_TRUE(remote->reads.empty()) << "remote names never stand in for missing defaults";
        EXPECT_TRUE(bundles->requests.empty());
    }
}

} // namespace
} // namespace game
