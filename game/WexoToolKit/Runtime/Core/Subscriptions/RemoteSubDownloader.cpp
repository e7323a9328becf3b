/*
 * Works out which bundle, asset and version to fetch for a subscription, then hands the download
 * over. Each of the three starts from the subscription's own settings and may be replaced by a
 * remote value under a key prefix built from its name and id.
 */
#include "game/WexoToolKit/Runtime/Core/Subscriptions/RemoteSubDownloader.h"

#include "game/WexoToolKit/Runtime/Core/Subscriptions/RemoteSubUtils.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/Runtime/Data/SubscriptionCatalog.h"

namespace game {

RemoteSubDownloader::RemoteSubDownloader(std::shared_ptr<IDownloadBundle> downloadBundle, std::shared_ptr<IGetRemoteStringValue> getRemoteStringValue,
                                         std::string gameName)
    : _downloadBundle(std::move(downloadBundle)), _getRemoteStringValue(std::move(getRemoteStringValue)), _gameName(std::move(gameName)) {}

engine::Task<engine::PrefabReference> RemoteSubDownloader::DownloadSubscription(SubscriptionViewData subData, std::string subId,
                                                                                std::string customPostfix) {
    // This reference stays valid across the waits because subData is taken by value and lives in
    // the coroutine frame.
    const TemplateBundle& defaults = subData.RemoteSettings;
    const std::string defaultVersion = defaults.Version.empty() ? TemplateBundle::DEFAULT_VERSION : defaults.Version;
    // A missing version has a default but a missing bundle or template name has none, so the unset
    // reference is returned before any remote value is read.
    if (defaults.BundleName.empty() || defaults.TemplateName.empty()) {
        WexoGamesLoger::DebugLog("[RemoteSubDownloader] Subscription " + subId + " has no default bundle name or asset name");
        co_return engine::PrefabReference{};
    }
    const std::string prefix = RemoteSubUtils::GetKeyPrefix(subData.Name, subId);
    const std::string version = co_await GetRemoteValue(prefix + "version", defaultVersion);
    std::string bundleName = co_await GetRemoteValue(prefix + "bundleName", defaults.BundleName);
    const std::string assetName = co_await GetRemoteValue(prefix + "assetName", defaults.TemplateName);
    // Added after the remote read, so the postfix applies to a remote name as well as to the
    // default one.
    bundleName += customPostfix;
    co_return co_await _downloadBundle->DownloadBundle(bundleName, _gameName, assetName, version);
}

// Passes the getter's task straight on; the wait happens in DownloadSubscription.
engine::Task<std::string> RemoteSubDownloader::GetRemoteValue(std::string key, std::string defaultValue) {
    return _getRemoteStringValue->GetRemoteStringValue(std::move(key), std::move(defaultValue));
}

} // namespace game
