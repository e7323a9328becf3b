/*
 * Runs the offer downloader against a local https server and checks which answers it accepts. Each
 * test serves a manifest and a bundle, lets the download finish, then compares the returned
 * screen, the paths the server saw, the logged events and the log lines. The manifest is fetched
 * first and lists the digest the bundle must match. The refused answers form a parameterized table
 * that shares one test body.
 */
#include "game/WexoToolKit/Runtime/Core/Subscriptions/SimpleBundleDownload.h"

#include "game/WexoToolKit/Runtime/Core/Subscriptions/OfferBundle.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/OfferDownloadSupport.h"
#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "engine/support/TestFolders.h"
#include "support/LocalHttpsServer.h"

#include <chrono>

namespace game::testing {
namespace {

constexpr const char* GAME = "com.studio.game";
constexpr const char* BUNDLE_PATH = "/offers/com.studio.game/Android/offer";
constexpr const char* MANIFEST_PATH = "/offers/com.studio.game/Android/manifest.json";

// The offer downloader against a real https server on 127.0.0.1 with a certificate made for the test.
// Only 127.0.0.1 is an allowed host, so no request can leave this machine.
class OfferDownloadRefusalTest : public ToolkitTest {
protected:
    using Reply = testsupport::LocalHttpsServer::Reply;

    engine::PrefabReference Download(const std::string& base) {
        // The policy names the one allowed host and the certificate to trust, without which the
        // server's own certificate would not be accepted.
        SimpleBundleDownload download(events, base, cache.path(), OfferDownloadPolicy{{"127.0.0.1"}, server.CertificateFile()});
        engine::Task<engine::PrefabReference> task = download.DownloadBundle("offer", GAME, "Screen", "1.0.0");
        // The task advances only while Step runs. The 30 seconds keep a hung download from
        // blocking the test; it then fails and an empty reference is returned, with the unfinished
        // task's result left unread.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) Step();
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() ? task.Result() : engine::PrefabReference{};
    }

    std::string Base() const { return server.Url("/offers/"); }

    // The manifest is made from the given text, so serving other text at the bundle path is enough
    // to produce a digest mismatch.
    void ServeManifestFor(const std::string& bundleText) {
        OfferManifest manifest;
        manifest.Publish("offer", "1.0.0", bundleText);
        server.Serve(MANIFEST_PATH, Reply{200, {}, manifest.Text()});
    }

    testsupport::LocalHttpsServer server;
    testsupport::TempFolder cache;
    std::shared_ptr<RecordingLogEvent> events = std::make_shared<RecordingLogEvent>();
};

const std::string GOOD = OfferBundleWithScreen("offer", "1.0.0", "Screen");

TEST_F(OfferDownloadRefusalTest, AListedBundleOverHttpsFromAnAllowedHostBuildsItsScreen) {
    ServeManifestFor(GOOD);
    server.Serve(BUNDLE_PATH, Reply{200, {}, GOOD});
    const engine::PrefabReference screen = Download(Base());
    EXPECT_TRUE(screen.IsSet());
    EXPECT_EQ(server.RequestedPaths(), (std::vector<std::string>{MANIFEST_PATH, BUNDLE_PATH}));
    EXPECT_EQ(events->Names(), (std::vector<std::string>{"SuccessDownloadBundle", "SuccessLoadAsset"}));
}

TEST_F(OfferDownloadRefusalTest, AnAddressOfAnotherSchemeOrHostIsRefusedBeforeAnyRequest) {
    ServeManifestFor(GOOD);
    server.Serve(BUNDLE_PATH, Reply{200, {}, GOOD});
    const std::string port = std::to_string(server.Port());
    // The host is compared as a whole name: "localhost" is refused although it leads to this same
    // server, and so is a name that merely begins with the allowed address. Valid answers are
    // being served, so only the address can be the cause.
    const std::string bases[] = {"http://127.0.0.1:" + port + "/offers/", "https://localhost:" + port + "/offers/", "file:///tmp/offers/",
                                 "ftp://127.0.0.1:" + port + "/offers/", "https://127.0.0.1.nip.invalid:" + port + "/offers/"};
    for (const std::string& base : bases) {
        EXPECT_FALSE(Download(base).IsSet()) << base;
        EXPECT_TRUE(Contains(engineLines, "[SimpleBundleDownload] Refused to download bundle offer from " + base)) << base;
    }
    EXPECT_TRUE(server.RequestedPaths().empty());
    EXPECT_TRUE(events->events.empty());
}

struct Refused {
    const char* name;
    std::function<void(testsupport::LocalHttpsServer&)> serve;
    const char* failure; // the event of each of the three attempts
    const char* logged;
};

class OfferDownloadRefusedAnswerTest : public OfferDownloadRefusalTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(OfferDownloadRefusedAnswerTest, EndsWithNoScreenAfterThreeAttemptsAndNothingCached) {
    ServeManifestFor(GOOD);
    // Runs after the good manifest is in place, so a case may replace it, as the malformed bundle
    // and oversize manifest do.
    GetParam().serve(server);
    EXPECT_FALSE(Download(Base()).IsSet());
    std::vector<std::string> expected;
    for (int attempt = 0; attempt < SimpleBundleDownload::MAX_ATTEMPTS; ++attempt) {
        // A load can fail only after its download succeeded, so such a case expects a pair of
        // events per attempt, six in all, against three for a failed download.
        if (std::string(GetParam().failure) == "FailedToLoadAsset") expected.push_back("SuccessDownloadBundle");
        expected.push_back(GetParam().failure);
    }
    EXPECT_EQ(events->Names(), expected);
    EXPECT_TRUE(Contains(engineLines, GetParam().logged)) << GetParam().logged;
    for (const std::string& path : server.RequestedPaths()) {
        EXPECT_TRUE(path == MANIFEST_PATH || path == BUNDLE_PATH) << "a redirect was followed to " << path;
    }
    // The client stops at 262144 bytes, at most 786432 over three attempts. The bound is far wider
    // because the server can fill socket buffers with bytes that are never read.
    EXPECT_LT(server.EndlessBytesSent(), 16u * 1024u * 1024u);
}

// The fourth value of a reply, true in the two oversize cases, makes its body endless, so the
// client has to stop reading by itself.
INSTANTIATE_TEST_SUITE_P(
    Answers, OfferDownloadRefusedAnswerTest,
    ::testing::Values(
        Refused{"RedirectToAnotherHost",
                [](testsupport::LocalHttpsServer& server) {
                    // The target is this same server under another name, so a followed redirect
                    // would appear among the requested paths.
                    server.Serve(BUNDLE_PATH, {302, {{"Location", "https://localhost:" + std::to_string(server.Port()) + "/elsewhere/offer"}}, ""});
                },
                "FailedToDownloadBundle", "it leaves https://127.0.0.1:"},
        Refused{"RedirectToAnotherScheme",
                [](testsupport::LocalHttpsServer& server) {
                    server.Serve(BUNDLE_PATH, {302, {{"Location", "http://127.0.0.1:" + std::to_string(server.Port()) + "/elsewhere/offer"}}, ""});
                },
                "FailedToDownloadBundle", "it leaves https://127.0.0.1:"},
        Refused{"OversizeBody", [](testsupport::LocalHttpsServer& server) { server.Serve(BUNDLE_PATH, {200, {}, "", true}); }, "FailedToDownloadBundle",
                "The answer's body is longer than 262144 bytes"},
        Refused{"BadDigest",
                [](testsupport::LocalHttpsServer& server) { server.Serve(BUNDLE_PATH, {200, {}, OfferBundleWithScreen("offer", "1.0.0", "Screen", "Swapped")}); },
                "FailedToLoadAsset", "its SHA-256 is not the one the manifest lists"},
        Refused{"MalformedBundle",
                [](testsupport::LocalHttpsServer& server) {
                    // Cut off in the middle of the JSON. It is published in the manifest with its
                    // own digest, so the digest check passes and the parsing is what fails.
                    const std::string broken = "{\"format\": \"CoilfrayOfferBundle\", \"assets\": ";
                    OfferManifest manifest;
                    manifest.Publish("offer", "1.0.0", broken);
                    server.Serve(MANIFEST_PATH, {200, {}, manifest.Text()});
                    server.Serve(BUNDLE_PATH, {200, {}, broken});
                },
                "FailedToLoadAsset", "[SimpleBundleDownload] Bundle offer failed to load"},
        Refused{"OversizeManifest", [](testsupport::LocalHttpsServer& server) { server.Serve(MANIFEST_PATH, {200, {}, "", true}); },
                "FailedToDownloadBundle", "The answer's body is longer than 65536 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::testing
