#pragma once

#include "engine/assets/PrefabReference.h"
#include "engine/async/Task.h"

#include <memory>
#include <string>

namespace game {

class RemoteConfigManager;
class RemoteSubDownloader;
class RemoteSubWeel;
class SubscriptionsManager;
class SubscriptionCatalog;
struct SubscriptionViewData;
class WexoToolKitLogEvent;
class WexoToolKitRemoteStringValue;

// The downloadable offer screens: at start-up the main offer's screen is downloaded (start-up waits
// for it, success or not) and the other views' screens follow in the background, one after another.
// A downloaded screen becomes its view's remote template, shown in place of the shipped one. The
// main offer rotates between numbered variants of its bundle (RemoteSubWeel).
class RemoteSubInit {
public:
    static constexpr int CONFIG_WAIT_MS = 100;

    // Reads the game name and server address, and starts the rotation over the toolkit's remote
    // configuration (which exists by now) and `subscriptionsManager`, whose catalogue receives the
    // downloaded screens.
    explicit RemoteSubInit(SubscriptionsManager* subscriptionsManager);
    ~RemoteSubInit();
    RemoteSubInit(const RemoteSubInit&) = delete;
    RemoteSubInit& operator=(const RemoteSubInit&) = delete;

    // Makes the downloader over the remote "bundleUrl" (the settings' address by default).
    engine::Task<void> InitializeAsync();
    // Downloads the main offer's screen, then starts the background downloads; never faults.
    engine::Task<void> DownloadAsync();
    // The main offer's rotation index, 0 when none is stored.
    int GetWheelIndex(const std::string& subscriptionId, const std::string& viewName) const;
    // Downloads every view but the main offer's, in catalogue order; nothing waits for it.
    engine::Task<void> DownloadNonMainSubs(std::shared_ptr<RemoteSubDownloader> downloader);
    // Downloads one view and stores the result (unset included) as its remote template.
    engine::Task<engine::PrefabReference> DownloadAndSetTemplate(std::shared_ptr<RemoteSubDownloader> downloader, SubscriptionViewData viewData,
                                                                 std::string subId, std::string customPostfix);

    RemoteSubWeel* Weel() const { return _remoteSubWeel.get(); }
    const std::string& BundleUrl() const { return _bundleUrl; }

private:
    struct Shared;

    std::string _gameName;
    std::string _bundleUrl;
    std::shared_ptr<RemoteSubDownloader> _subDownloader;
    std::shared_ptr<WexoToolKitRemoteStringValue> _getRemoteStringValue;
    std::shared_ptr<WexoToolKitLogEvent> _sendLogEvent;
    std::unique_ptr<RemoteSubWeel> _remoteSubWeel;
    // What the running downloads may reach; cut off when this object goes.
    std::shared_ptr<Shared> _shared;
};

} // namespace game
