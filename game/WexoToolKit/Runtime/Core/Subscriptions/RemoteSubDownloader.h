#pragma once

#include "game/WexoToolKit/Runtime/Core/Subscriptions/IDownloadBundle.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/IGetRemoteStringValue.h"

#include <memory>
#include <string>

namespace game {

struct SubscriptionViewData;

// Resolves the bundle name, asset name and version of one offer view (remote values over the
// catalogue's) and asks the bundle downloader for the screen.
class RemoteSubDownloader {
public:
    RemoteSubDownloader(std::shared_ptr<IDownloadBundle> downloadBundle, std::shared_ptr<IGetRemoteStringValue> getRemoteStringValue,
                        std::string gameName);

    // The view's downloaded screen; unset when the catalogue names no bundle or asset for it (no
    // request then) or the download failed. `customPostfix` is appended to the bundle name.
    engine::Task<engine::PrefabReference> DownloadSubscription(SubscriptionViewData subData, std::string subId, std::string customPostfix);
    engine::Task<std::string> GetRemoteValue(std::string key, std::string defaultValue);

private:
    std::shared_ptr<IDownloadBundle> _downloadBundle;
    std::shared_ptr<IGetRemoteStringValue> _getRemoteStringValue;
    std::string _gameName;
};

} // namespace game
