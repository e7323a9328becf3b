/*
 * Follows single bundle downloads from the manifest request through the digest check and the disk
 * cache to a screen that can be built. Tests publish a bundle on the fake server, run a download
 * on stepped frames, and then look at the returned reference, the requests and the recorded
 * events. The downloader keeps its cache folder for the whole test, so a repeated version may be
 * answered from disk. Failures in fetching or checking are retried, while a genuine bundle without
 * a usable screen fails at once.
 */
#include "game/WexoToolKit/Runtime/Core/Subscriptions/SimpleBundleDownload.h"

#include "game/WexoToolKit/Runtime/Core/Subscriptions/OfferDownloadSupport.h"
#include "game/WexoToolKit/ToolkitTestFixture.h"
#include "game/WexoToolKit/UIElements/Subscriptions/SubscriptionView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"
#include "engine/support/FakeHttpTransport.h"
#include "engine/support/TestFolders.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace game::testing {
namespace {

constexpr const char* BASE = "https://cdn.example.com/offers/";
constexpr const char* GAME = "com.studio.game";
// This and the manifest address below are what the downloader makes of BASE, GAME and the bundle
// name; the fake server matches on the full text, so they have to change together.
constexpr const char* URL = "https://cdn.example.com/offers/com.studio.game/Android/offer";
constexpr const char* MANIFEST_URL = "https://cdn.example.com/offers/com.studio.game/Android/manifest.json";

class SimpleBundleDownloadTest : public ToolkitTest {
protected:
    // The fake transport is installed before the downloader is made. The event recorder is shared
    // with the downloader, so tests can read or clear it between downloads. The policy names the
    // host of BASE; another host in BASE would need its own entry.
    void SetUp() override {
        ToolkitTest::SetUp();
        http = std::make_unique<testsupport::FakeHttpScope>();
        events = std::make_shared<RecordingLogEvent>();
        download = std::make_unique<SimpleBundleDownload>(events, BASE, cache.path(), OfferDownloadPolicy{{"cdn.example.com"}, {}});
    }
    void TearDown() override {
        http.reset();
        ToolkitTest::TearDown();
    }

    // Runs one download to its end on stepped frames; the frames it took are left in `frames`.
    engine::PrefabReference Download(const std::string& bundle = "offer", const std::string& asset = "Screen", const std::string& version = "1.0.0") {
        // A download that finishes inside the call leaves `frames` at 0. The limit of 1000 frames
        // keeps a download that hangs from blocking the run and turns it into a failed
        // expectation.
        engine::Task<engine::PrefabReference> task = download->DownloadBundle(bundle, GAME, asset, version);
        frames = 0;
        while (!task.IsCompleted() && frames < 1000) {
            Step();
            ++frames;
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    testsupport::FakeHttpTransport& Server() { return *http->transport; }

    // Serves the bundle and lists it in the server's manifest.
    void Publish(const std::string& url, const std::string& bundle, const std::string& version, const std::string& text) {
        // The same text is served and digested, so the bundle matches its manifest entry. The
        // manifest has one entry per bundle name, so publishing a new version replaces the old
        // one.
        Server().Answer(url, 200, text);
        manifest.Publish(bundle, version, text);
        Server().Answer(MANIFEST_URL, 200, manifest.Text());
    }
    void Publish(const std::string& version, const std::string& text) { Publish(URL, "offer", version, text); }

    // The requests for bundles, the manifest's left out.
    std::size_t BundleRequests() const {
        std::size_t count = 0;
        // The comparison adds 1 for a bundle request and 0 for the manifest.
        for (const auto& request : http->transport->requests) count += request.url != MANIFEST_URL;
        return count;
    }

    OfferManifest manifest;

    testsupport::TempFolder cache;
    std::unique_ptr<testsupport::FakeHttpScope> http;
    std::shared_ptr<RecordingLogEvent> events;
    std::unique_ptr<SimpleBundleDownload> download;
    int frames = 0;
};

TEST_F(SimpleBundleDownloadTest, ADownloadedScreenIsBuiltAsAnOfferScreenAndReportedWithItsNames) {
    Publish("1.0.0", OfferBundleWithScreen("offer", "1.0.0", "Screen"));
    const engine::PrefabReference screen = Download();
    ASSERT_TRUE(screen.IsSet());
    EXPECT_EQ(screen.name, "RemoteOffers/offer/Screen");
    // The manifest has to come first, because the bundle's digest is checked against it.
    ASSERT_EQ(Server().requests.size(), 2u);
    EXPECT_EQ(Server().requests[0].url, MANIFEST_URL);
    EXPECT_EQ(Server().requests[1].url, URL);
    EXPECT_EQ(events->Names(), (std::vector<std::string>{"SuccessDownloadBundle", "SuccessLoadAsset"}));
    const std::map<std::string, std::string> values{{"bundleName", "offer"}, {"gameName", GAME}, {"assetName", "Screen"}, {"version", "1.0.0"}};
    for (const auto& event : events->events) EXPECT_EQ(event.data, values) << event.name;
    // Building by the returned name shows that the screen was registered under that name and not
    // merely parsed.
    engine::GameObject* built = engine::Prefab::Instantiate(screen.name);
    ASSERT_NE(built, nullptr);
    EXPECT_NE(built->GetComponent<SubscriptionView>(), nullptr);
}

TEST_F(SimpleBundleDownloadTest, TheCachedVersionIsUsedWithoutARequestAndANewVersionClearsTheCache) {
    Publish("1.0.0", OfferBundleWithScreen("offer", "1.0.0", "Screen"));
    ASSERT_TRUE(Download().IsSet());
    events->events.clear();

    // A cached bundle still reports "SuccessDownloadBundle", after "UseCachedAsset"; the request
    // count is what shows that nothing was fetched.
    ASSERT_TRUE(Download().IsSet()) << "a second start finds the version on disk";
    EXPECT_EQ(BundleRequests(), 1u);
    EXPECT_EQ(events->Names(), (std::vector<std::string>{"UseCachedAsset", "SuccessDownloadBundle", "SuccessLoadAsset"}));

    // Serving the new version under the same address means that an answer left over from 1.0.0
    // would fail the version asked for.
    Publish("2.0.0", OfferBundleWithScreen("offer", "2.0.0", "Screen"));
    events->events.clear();
    ASSERT_TRUE(Download("offer", "Screen", "2.0.0").IsSet());
    EXPECT_EQ(BundleRequests(), 2u) << "a version that is not cached is downloaded";
    EXPECT_EQ(events->Names(), (std::vector<std::string>{"SuccessDownloadBundle", "SuccessLoadAsset"}));
}

TEST_F(SimpleBundleDownloadTest, FailedRequestsAreTriedThreeTimesHalfASecondApart) {
    struct Case {
        const char* label;
        std::function<void(testsupport::FakeHttpTransport&)> serve;
        const char* failure;
    };
    // The failure name tells how far an attempt came. Without a usable answer it is
    // "FailedToDownloadBundle"; a bundle that arrives but doesn't pass its checks gives
    // "FailedToLoadAsset". The unlisted bundle has the right name and version, but its title is
    // "Premium" and not "Listed", so its digest differs from the manifest's.
    const Case cases[] = {
        {"no answer", [](testsupport::FakeHttpTransport& server) { server.Fail(URL, "connection refused"); }, "FailedToDownloadBundle"},
        {"not found", [](testsupport::FakeHttpTransport& server) { server.Answer(URL, 404, "missing"); }, "FailedToDownloadBundle"},
        {"a bundle that is no offer bundle", [](testsupport::FakeHttpTransport& server) { server.Answer(URL, 200, "UnityFS\x07"); }, "FailedToLoadAsset"},
        {"the wrong version", [](testsupport::FakeHttpTransport& server) { server.Answer(URL, 200, OfferBundleWithScreen("offer", "0.9.0", "Screen")); },
         "FailedToLoadAsset"},
        {"a bundle the manifest does not list", [](testsupport::FakeHttpTransport& server) { server.Answer(URL, 200, OfferBundleWithScreen("offer", "1.0.0", "Screen")); },
         "FailedToLoadAsset"},
        {"no manifest", [](testsupport::FakeHttpTransport& server) { server.Answer(MANIFEST_URL, 404, "missing"); }, "FailedToDownloadBundle"},
    };
    for (const Case& c : cases) {
        Server().requests.clear();
        events->events.clear();
        // The manifest lists what the server should hold; each case then serves something else.
        manifest.Publish("offer", "1.0.0", OfferBundleWithScreen("offer", "1.0.0", "Screen", "Listed"));
        Server().Answer(MANIFEST_URL, 200, manifest.Text());
        Server().Answer(URL, 200, OfferBundleWithScreen("offer", "1.0.0", "Screen", "Listed"));
        // Runs after the good answers are set, so it spoils one of them and leaves the other in
        // place.
        c.serve(Server());
        const double started = engine::Time::unscaledTime();
        EXPECT_FALSE(Download().IsSet()) << c.label;
        EXPECT_EQ(BundleRequests(), std::string(c.label) == "no manifest" ? 0u : 3u) << c.label << ": a damaged download is not answered from the cache";
        // Three waits of 0.5 s make 1.5 s, so the last failed attempt is followed by a wait too.
        // The upper bound leaves 0.2 s for the frames in between.
        EXPECT_GE(engine::Time::unscaledTime() - started, 1.5) << c.label;
        EXPECT_LT(engine::Time::unscaledTime() - started, 1.7) << c.label;
        std::vector<std::string> expected;
        for (int i = 0; i < 3; ++i) {
            // The bundle did arrive in these cases, so each attempt reports the download before
            // the failed load: six events in all, against three when the fetch itself fails.
            if (std::string(c.failure) == "FailedToLoadAsset") expected.push_back("SuccessDownloadBundle");
            expected.push_back(c.failure);
        }
        EXPECT_EQ(events->Names(), expected) << c.label;
    }
}

TEST_F(SimpleBundleDownloadTest, ABundleWithoutAUsableScreenAnswersNoneAtOnce) {
    struct Case {
        const char* label;
        nlohmann::json assets;
    };
    // These bundles match their manifest entries, so asking again would bring the same content.
    // That is why one attempt has to be enough here, unlike with a bundle that fails its digest.
    const Case cases[] = {
        {"the asset is missing", {{"OtherScreen", {{"screen", "UniversalOffer"}}}}},
        {"the asset is an unknown kind of screen", {{"Screen", {{"screen", "NativePlugin"}, {"library", "liboffer.so"}}}}},
        {"the asset has a bad colour", {{"Screen", {{"screen", "UniversalOffer"}, {"panelColor", "red"}}}}},
    };
    int run = 0;
    for (const Case& c : cases) {
        Server().requests.clear();
        events->events.clear();
        // A new version each time, so that none is answered from the cache.
        const std::string version = "1.0." + std::to_string(run++);
        Publish(version, OfferBundleText("offer", version, c.assets));
        EXPECT_FALSE(Download("offer", "Screen", version).IsSet()) << c.label;
        EXPECT_EQ(BundleRequests(), 1u) << c.label << ": no second attempt";
        // Two frames are far less than the half second between attempts, so this also shows that
        // no wait took place.
        EXPECT_LE(frames, 2) << c.label;
        EXPECT_EQ(events->Names(), (std::vector<std::string>{"SuccessDownloadBundle", "FailedToLoadAsset"})) << c.label;
    }
    // The first case asks for "Screen" while the bundle holds "OtherScreen"; the line in the
    // engine's log names the asset that was found.
    EXPECT_TRUE(Contains(engineLines, "Failed to load asset: OtherScreen"));
}

TEST_F(SimpleBundleDownloadTest, NamesThatCouldChangeTheAddressAreRefusedWithoutARequest) {
    struct Case {
        const char* bundle;
        const char* asset;
    };
    // The first name would climb out of the game's folder and the second would add a query to the
    // address. The third shows that the asset name is checked before a request too, though it is
    // no part of the address.
    const Case cases[] = {{"../../admin", "Screen"}, {"offer?x=1", "Screen"}, {"offer", "../Screen"}, {"", "Screen"}};
    for (const Case& c : cases) {
        EXPECT_FALSE(Download(c.bundle, c.asset).IsSet()) << c.bundle << " " << c.asset;
    }
    EXPECT_TRUE(Server().requests.empty());
    EXPECT_TRUE(events->events.empty());
}

TEST_F(SimpleBundleDownloadTest, TheSampleServerBundleBuildsTheMainOfferScreen) {
    std::ifstream file(std::string(COILFRAY_ASSETS_DIR) + "/OfferBundles/subscriptionbundle.json");
    const std::string sample((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that can't be opened reads as an empty text, so this stops the test before an empty
    // bundle is published.
    ASSERT_FALSE(sample.empty());
    Publish("https://cdn.example.com/offers/com.studio.game/Android/subscriptionbundle", "subscriptionbundle", "1.0.0", sample);
    // The asset name and version have to agree with those inside the sample file, so a change
    // there needs the same change here.
    const engine::PrefabReference screen = Download("subscriptionbundle", "SubscriptionRemoteTemplate", "1.0.0");
    ASSERT_TRUE(screen.IsSet());
    EXPECT_EQ(events->Names(), (std::vector<std::string>{"SuccessDownloadBundle", "SuccessLoadAsset"}));
}

} // namespace
} // namespace game::testing
