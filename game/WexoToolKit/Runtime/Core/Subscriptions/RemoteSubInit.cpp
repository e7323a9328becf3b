/*
 * Downloads the offer screens at start-up and hands each one to its catalogue view as the remote
 * template. The constructor starts the rotation, InitializeAsync makes the downloader, and
 * DownloadAsync must come after it because it returns at once without one. DownloadAsync waits for
 * the remote configuration, fetches the main view under its rotation suffix, then leaves the other
 * views to a background pass. The coroutines hold their own reference to Shared and test its alive
 * flag after waiting, so destroying the object stops them at the next test.
 */
#include "game/WexoToolKit/Runtime/Core/Subscriptions/RemoteSubInit.h"

#include "game/WexoToolKit/Runtime/Core/RemoteConfig/RemoteConfigValues.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfigManager.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/RemoteSubDownloader.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/RemoteSubUtils.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/RemoteSubWeel.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/SimpleBundleDownload.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/WexoToolKitLogEvent.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/WexoToolKitRemoteStringValue.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"

#include "engine/async/Delay.h"
#include "engine/core/Application.h"

#include <exception>

namespace game {

// Owned jointly by the object and the coroutines in flight, so the flag can still be read once the
// object is gone. The two managers are not owned, and may be used only while alive is true.
struct RemoteSubInit::Shared {
    SubscriptionsManager* subscriptions = nullptr;
    RemoteConfigManager* remoteConfig = nullptr;
    bool alive = true;
};

namespace {

const char* MAIN_ID = SubscriptionsManager::SUBSCRIPTION_DEFAULT_ID;
const char* MAIN_VIEW = SubscriptionsManager::SUBSCRIPTION_DEFAULT_VIEW_NAME;

} // namespace

RemoteSubInit::RemoteSubInit(SubscriptionsManager* subscriptionsManager)
    : _gameName(engine::Application::identifier()), _bundleUrl(SDKSettings::Instance().subscriptionSettings().remoteSubUrl),
      _getRemoteStringValue(std::make_shared<WexoToolKitRemoteStringValue>()), _sendLogEvent(std::make_shared<WexoToolKitLogEvent>()),
      _shared(std::make_shared<Shared>()) {
    _shared->subscriptions = subscriptionsManager;
    _shared->remoteConfig = WexoToolKit::Instance().remoteConfigManager();
    // The rotation listens for closed offers from here on, before the first download starts.
    _remoteSubWeel = std::make_unique<RemoteSubWeel>(_shared->remoteConfig, subscriptionsManager);
}

RemoteSubInit::~RemoteSubInit() { _shared->alive = false; }

engine::Task<void> RemoteSubInit::InitializeAsync() {
    // The address is copied into the downloader, so a remote value that changes later has no
    // effect until this runs again.
    _bundleUrl = RemoteConfigValues::bundleUrl();
    auto download = std::make_shared<SimpleBundleDownload>(_sendLogEvent, _bundleUrl);
    _subDownloader = std::make_shared<RemoteSubDownloader>(download, _getRemoteStringValue, _gameName);
    return engine::CompletedTask();
}

int RemoteSubInit::GetWheelIndex(const std::string& subscriptionId, const std::string& viewName) const {
    return _remoteSubWeel->GetCurrentIndex(subscriptionId, viewName);
}

engine::Task<void> RemoteSubInit::DownloadAsync() {
    // Taken into locals before the first suspension, because members must not be touched after one
    // until alive has been tested.
    std::shared_ptr<Shared> shared = _shared;
    std::shared_ptr<RemoteSubDownloader> downloader = _subDownloader;
    if (!downloader || !shared->subscriptions) co_return;
    // Tested before the wait below, so that without a server start-up is not held up for the
    // remote configuration.
    if (!RemoteSubUtils::NamesServer(_bundleUrl)) {
        WexoGamesLoger::DebugLog("RemoteSubInit DownloadAsync skipped: no offer server is set");
        co_return;
    }
    // An exception from the main download ends in the catch and skips the background pass too,
    // while a download that merely yields an unset screen goes on to it.
    try {
        WexoGamesLoger::DebugLog("RemoteSubInit DownloadAsync");
        while (shared->alive && shared->remoteConfig && !shared->remoteConfig->IsConfigUpdated()) co_await engine::Delay(CONFIG_WAIT_MS);
        if (!shared->alive) co_return;
        WexoGamesLoger::DebugLog("RemoteSubInit DownloadAsync after wait");
        const SubscriptionData* main = shared->subscriptions->GetSubscriptionData(MAIN_ID);
        const SubscriptionViewData* mainView = main ? main->FindView(MAIN_VIEW) : nullptr;
        if (mainView) {
            const std::string postfix = _remoteSubWeel->GetCurrentRemotePostfix(MAIN_ID, MAIN_VIEW);
            WexoGamesLoger::DebugLog(std::string("RemoteSubInit DownloadAsync mainSub ") + MAIN_ID + " " + MAIN_VIEW + " " + postfix);
            co_await DownloadAndSetTemplate(downloader, *mainView, MAIN_ID, postfix);
            if (!shared->alive) co_return;
        }
        // Started once the main screen is finished, so the caller's wait covers that screen alone.
        DownloadNonMainSubs(downloader).Forget();
    } catch (const std::exception& error) {
        WexoGamesLoger::DebugLog(std::string("RemoteSubInit DownloadAsync error: ") + error.what() + " \n");
    }
}

engine::Task<void> RemoteSubInit::DownloadNonMainSubs(std::shared_ptr<RemoteSubDownloader> downloader) {
    std::shared_ptr<Shared> shared = _shared;
    // A copy: the catalogue may be replaced while a download runs.
    const std::vector<SubscriptionData> catalogue = shared->subscriptions->Catalog().Subscriptions;
    try {
        for (const SubscriptionData& entry : catalogue) {
            for (const SubscriptionViewData& view : entry.ViewData) {
                // Both parts must match: other views of the main subscription are still downloaded
                // here.
                if (entry.Id == MAIN_ID && view.Name == MAIN_VIEW) continue;
                // Awaited one at a time, since a bundle that is not cached makes
                // SimpleBundleDownload clear the whole cache, which could take a file from a
                // parallel download. The suffix is empty because only the main view's bundle name
                // follows the rotation.
                co_await DownloadAndSetTemplate(downloader, view, entry.Id, "");
                if (!shared->alive) co_return;
            }
        }
    } catch (const std::exception& error) {
        // No caller awaits this task, so the failure is reported here or not at all.
        WexoGamesLoger::DebugLog(std::string("RemoteSubInit DownloadNonMainSubs error: ") + error.what());
    }
}

// The arguments are taken by value so that they live in the coroutine's frame, even if the
// catalogue they came from is replaced during the download.
engine::Task<engine::PrefabReference> RemoteSubInit::DownloadAndSetTemplate(std::shared_ptr<RemoteSubDownloader> downloader, SubscriptionViewData viewData,
                                                                            std::string subId, std::string customPostfix) {
    std::shared_ptr<Shared> shared = _shared;
    const engine::PrefabReference screen = co_await downloader->DownloadSubscription(viewData, subId, customPostfix);
    if (!shared->alive || !shared->subscriptions) co_return screen;
    // Looked up again by id and name, since a pointer kept across the wait could dangle. A view
    // that has left the catalogue is skipped, and the screen is still returned.
    if (SubscriptionViewData* target = shared->subscriptions->FindViewData(subId, viewData.Name)) target->SetRemoteTemplate(screen);
    co_return screen;
}

} // namespace game
