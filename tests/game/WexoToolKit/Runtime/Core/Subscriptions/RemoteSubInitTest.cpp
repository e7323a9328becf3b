/*
 * Checks the start-up download of offer screens from the catalogue through the manifest and bundle
 * requests to the view templates that change. The fixture points the shared settings at a fake
 * server, fills the catalogue and raises the configuration event; a test then serves its bundles
 * and calls Start. The task from Start covers the main offer's main view, while the remaining
 * views load one after another as frames are stepped. Answers must be in place before the step
 * that requests them.
 */
#include "game/WexoToolKit/Runtime/Core/Subscriptions/RemoteSubInit.h"

#include "game/WexoToolKit/Runtime/Core/Subscriptions/OfferDownloadSupport.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/RemoteSubWeel.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsTestSupport.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/Application.h"
#include "engine/support/FakeHttpTransport.h"

#include <nlohmann/json.hpp>

namespace game::testing {
namespace {

constexpr const char* BASE = "https://cdn.example.com/offers/";

// The parts are joined without added slashes, so BASE has to end with one. The manifest lies in
// the same folder as the bundles, and its address is made here as well.
std::string Address(const std::string& bundle) { return std::string(BASE) + engine::Application::identifier() + "/Android/" + bundle; }

// Gives each test a catalogue of three downloadable views and a fake transport. A test can tell a
// downloaded screen from a shipped one by its template name: "RemoteOffers/..." against
// "Test/...".
class RemoteSubInitTest : public SubscriptionsTest {
protected:
    // The settings are one shared instance, so the old address and hosts are kept for TearDown
    // before they are replaced. The closing event marks the remote configuration as arrived;
    // without it the download from Start would stay waiting.
    void SetUp() override {
        SubscriptionsTest::SetUp();
        _savedUrl = SDKSettings::Instance().subscriptionSettings().remoteSubUrl;
        SDKSettings::Instance().subscriptionSettings().remoteSubUrl = BASE;
        _savedHosts = SDKSettings::Instance().subscriptionSettings().remoteSubAllowedHosts;
        SDKSettings::Instance().subscriptionSettings().remoteSubAllowedHosts = {"cdn.example.com"};
        http = std::make_unique<testsupport::FakeHttpScope>();
        SubscriptionsManagerTestAccess::SetCatalogue(Subs(), OfferCatalogue());
        Raise("RemoteConfigUpdated");
    }
    // The downloader goes before the fake transport it sends its requests through. The saved
    // settings are put back so that later tests don't inherit this server.
    void TearDown() override {
        init.reset();
        http.reset();
        SDKSettings::Instance().subscriptionSettings().remoteSubUrl = _savedUrl;
        SDKSettings::Instance().subscriptionSettings().remoteSubAllowedHosts = _savedHosts;
        SubscriptionsTest::TearDown();
    }

    // The shipped prefab can be set through Deserialize, which reads it from "_gpTemplate"; the
    // remote names are plain fields. "Screen" has to match the asset name that Serve puts into its
    // bundles, or the bundle would load without a usable screen.
    static SubscriptionViewData OfferView(const char* name, const char* bundle, const char* prefab) {
        SubscriptionViewData view;
        view.Name = name;
        view.RemoteSettings.BundleName = bundle;
        view.RemoteSettings.TemplateName = "Screen";
        view.Deserialize(engine::AssetReader(nlohmann::json{{"_gpTemplate", {{"$prefab", prefab}}}}, "Subscriptions.json"));
        return view;
    }

    // The main offer with a downloadable main view and a second one, and a banner offer with its own.
    static std::vector<SubscriptionData> OfferCatalogue() {
        // The order matters: background downloads follow it, so "otherbundle" is tried before
        // "bannerbundle".
        return {SubscriptionData{.Id = "subscription_main",
                                 .Sku = MAIN_SKU,
                                 .ViewData = {OfferView("main", "mainbundle", "Test/MainOffer"), OfferView("other", "otherbundle", "Test/OtherOffer")}},
                SubscriptionData{.Id = "disable_banner", .Sku = BANNER_SKU, .ViewData = {OfferView("main", "bannerbundle", "Test/BannerOffer")}}};
    }

    // The manifest keeps its earlier entries and is answered again in full, so several calls add
    // up. Its digest is taken from the very text that is served, which lets the bundle pass the
    // check.
    void Serve(const std::string& bundle) {
        const std::string text = OfferBundleWithScreen(bundle, "1.0.0", "Screen");
        http->transport->Answer(Address(bundle), 200, text);
        manifest.Publish(bundle, "1.0.0", text);
        http->transport->Answer(Address("manifest.json"), 200, manifest.Text());
    }

    // The bundles requested, the manifest's requests left out.
    std::vector<std::string> RequestedUrls() const {
        std::vector<std::string> urls;
        for (const auto& request : http->transport->requests) {
            if (request.url != Address("manifest.json")) urls.push_back(request.url);
        }
        return urls;
    }

    OfferManifest manifest;

    // Looks the view up in the manager at each call, so it shows the template as it stands now.
    // The view has to exist in the catalogue, as the found pointer is used unchecked.
    engine::PrefabReference Template(const std::string& id, const std::string& view) { return Subs().FindViewData(id, view)->ViewTemplate(); }

    // Makes the downloader and starts the download as start-up does.
    engine::Task<void> Start() {
        // A new downloader replaces the one from an earlier call. Preparation has to be finished
        // before DownloadAsync is called.
        init = std::make_unique<RemoteSubInit>(&Subs());
        engine::Task<void> prepared = init->InitializeAsync();
        EXPECT_TRUE(prepared.IsCompleted());
        return init->DownloadAsync();
    }

    std::unique_ptr<testsupport::FakeHttpScope> http;
    std::unique_ptr<RemoteSubInit> init;

private:
    std::string _savedUrl;
    std::vector<std::string> _savedHosts;
};

// The first request for "otherbundle" goes out before Start returns, but its failure isn't waited
// for. The steps then bring two more attempts and only after them the banner's bundle: one main,
// three other and one banner request make five.
TEST_F(RemoteSubInitTest, StartUpWaitsForTheMainScreenOnlyAndTheOthersFollowInTheBackground) {
    Serve("mainbundle");
    Serve("bannerbundle");
    // "otherbundle" is listed but not served: its three attempts run on after start-up went on.
    manifest.Publish("otherbundle", "1.0.0", OfferBundleWithScreen("otherbundle", "1.0.0", "Screen"));
    // Publish changes only the local manifest, so the server's answer has to be renewed by hand
    // here.
    http->transport->Answer(Address("manifest.json"), 200, manifest.Text());
    engine::Task<void> download = Start();
    ASSERT_TRUE(download.IsCompleted());
    EXPECT_EQ(Template("subscription_main", "main").name, "RemoteOffers/mainbundle/Screen");
    EXPECT_EQ(RequestedUrls(), (std::vector<std::string>{Address("mainbundle"), Address("otherbundle")}));
    EXPECT_EQ(Template("disable_banner", "main").name, "Test/BannerOffer") << "not yet downloaded";

    Step(120);
    EXPECT_EQ(RequestedUrls(), (std::vector<std::string>{Address("mainbundle"), Address("otherbundle"), Address("otherbundle"), Address("otherbundle"),
                                                         Address("bannerbundle")}))
        << "one download after another, in catalogue order";
    EXPECT_EQ(Template("subscription_main", "other").name, "Test/OtherOffer") << "a failed download leaves the shipped screen";
    EXPECT_EQ(Template("disable_banner", "main").name, "RemoteOffers/bannerbundle/Screen");
}

TEST_F(RemoteSubInitTest, TheDownloadWaitsForTheRemoteConfiguration) {
    // Replaces the manager that SetUp's event has already updated with one still waiting for its
    // event. This has to happen before Start, which begins the wait.
    context->remoteConfigManager = std::make_unique<RemoteConfigManager>(std::make_unique<InitializedRemoteConfig>(),
                                                                         std::make_unique<InitializedRemoteConfig>(),
                                                                         std::make_unique<RemoteValuesFactory>(&remote));
    Serve("mainbundle");
    engine::Task<void> download = Start();
    Step(60);
    EXPECT_FALSE(download.IsCompleted());
    EXPECT_TRUE(http->transport->requests.empty());
    Raise("RemoteConfigUpdated");
    // The waiting code polls, so the event alone doesn't finish the task; the steps let the next
    // look take place.
    Step(8);
    EXPECT_TRUE(download.IsCompleted()) << "the configuration is looked at every 100 ms";
    EXPECT_EQ(Template("subscription_main", "main").name, "RemoteOffers/mainbundle/Screen");
}

TEST_F(RemoteSubInitTest, TheMainOfferDownloadsItsCurrentVariant) {
    // The stored key is the offer id and the view name joined without a separator. Index 2 becomes
    // the postfix "2", so "mainbundle" is requested as "mainbundle2". The text is stored before
    // Start makes the downloader.
    engine::StoredSettings::SetString(RemoteSubWeel::WHEEL_INDEX_KEY, R"({"subscription_mainmain":2})");
    Serve("mainbundle2");
    engine::Task<void> download = Start();
    ASSERT_TRUE(download.IsCompleted());
    EXPECT_EQ(init->GetWheelIndex("subscription_main", "main"), 2);
    EXPECT_EQ(init->GetWheelIndex("subscription_main", "other"), 0);
    EXPECT_EQ(Template("subscription_main", "main").name, "RemoteOffers/mainbundle2/Screen");
}

TEST_F(RemoteSubInitTest, ACatalogueWithoutTheMainOfferStillDownloadsTheOthers) {
    // Entry 1 is the banner offer. With no main screen to wait for, the start-up task ends at once
    // and the banner's bundle arrives during the next steps.
    SubscriptionsManagerTestAccess::SetCatalogue(Subs(), {OfferCatalogue()[1]});
    Serve("bannerbundle");
    ASSERT_TRUE(Start().IsCompleted());
    Step(2);
    EXPECT_EQ(RequestedUrls(), std::vector<std::string>{Address("bannerbundle")});
    EXPECT_EQ(Template("disable_banner", "main").name, "RemoteOffers/bannerbundle/Screen");
}

TEST_F(RemoteSubInitTest, WithoutAnOfferServerNothingIsRequested) {
    // An empty address and a host under the reserved "invalid" domain both count as no server. The
    // request list isn't cleared between the two rounds, so it has to stay empty through both.
    const char* addresses[] = {"", "https://offers.wexogames.invalid/bundles/"};
    for (const char* address : addresses) {
        SDKSettings::Instance().subscriptionSettings().remoteSubUrl = address;
        Serve("mainbundle");
        ASSERT_TRUE(Start().IsCompleted()) << address;
        Step(120);
        EXPECT_TRUE(http->transport->requests.empty()) << address;
        EXPECT_EQ(Template("subscription_main", "main").name, "Test/MainOffer") << address;
    }
}

TEST_F(RemoteSubInitTest, ABackgroundDownloadOutlivingItsToolkitTouchesNothing) {
    Serve("mainbundle");
    ASSERT_TRUE(Start().IsCompleted());
    // The main bundle with its manifest, then the other view's first attempt, whose bundle the
    // manifest does not list.
    EXPECT_EQ(http->transport->requests.size(), 3u) << "the other view's first attempt failed and waits";
    // The downloader is destroyed while its background download waits between two attempts. That
    // download still makes its two remaining attempts, 3 + 2 = 5 requests without fetching the
    // manifest again, but must not go on to the banner view.
    init.reset();
    Step(120);
    EXPECT_EQ(http->transport->requests.size(), 5u) << "the running download ends its own attempts and goes no further";
    EXPECT_EQ(Template("disable_banner", "main").name, "Test/BannerOffer");
}

} // namespace
} // namespace game::testing
