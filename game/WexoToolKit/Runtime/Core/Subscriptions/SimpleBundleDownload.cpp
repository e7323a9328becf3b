#include "game/WexoToolKit/Runtime/Core/Subscriptions/SimpleBundleDownload.h"

#include "game/WexoToolKit/Runtime/Core/Subscriptions/OfferBundle.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/RemoteSubUtils.h"
#include "game/WexoToolKit/UIElements/Subscriptions/RemoteOfferScreenBuilder.h"

#include "engine/async/Delay.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <nlohmann/json.hpp>

namespace game {

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    text.resize(maxBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

std::string Join(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

} // namespace

SimpleBundleDownload::SimpleBundleDownload(std::shared_ptr<ISendLogEvent> sendLogEvent, std::string bundleUrl, std::filesystem::path cacheFolder)
    : BundleUrl(std::move(bundleUrl)), _sendLogEvent(std::move(sendLogEvent)),
      _cache(cacheFolder.empty() ? engine::DataFolder::Path() / CACHE_FOLDER : std::move(cacheFolder)) {}

void SimpleBundleDownload::SendEvent(const char* eventName, const Request& request) const {
    if (!_sendLogEvent) return;
    _sendLogEvent->SendLogEvent(eventName, {{"bundleName", request.bundleName},
                                            {"gameName", request.gameName},
                                            {"assetName", request.assetName},
                                            {"version", request.version}});
}

engine::Task<engine::PrefabReference> SimpleBundleDownload::DownloadBundle(std::string bundleName, std::string gameName, std::string assetName,
                                                                           std::string version) {
    const Request request{std::move(bundleName), std::move(gameName), std::move(assetName), std::move(version)};
    if (!RemoteSubUtils::IsSafeName(request.bundleName) || !RemoteSubUtils::IsSafeName(request.assetName) ||
        !RemoteSubUtils::IsSafeName(request.gameName)) {
        engine::Log::Warning("[SimpleBundleDownload] Refused bundle '{}' asset '{}' of '{}': names may hold letters, digits, '_', '-' and '.' only",
                             request.bundleName, request.assetName, request.gameName);
        co_return engine::PrefabReference{};
    }
    engine::HttpRequest http;
    http.url = RemoteSubUtils::GetBundleAddress(BundleUrl, request.gameName, request.bundleName);
    const std::string cacheVersion = RemoteSubUtils::GetVersionHash(request.bundleName, request.version);
    if (_cache.IsCached(request.bundleName, cacheVersion)) {
        SendEvent("UseCachedAsset", request);
        engine::Log::Info("[SimpleBundleDownload] Using the cached version {} of bundle {}", request.version, request.bundleName);
    } else {
        _cache.Clear();
        engine::Log::Info("[SimpleBundleDownload] Downloading bundle {} version {} from {}", request.bundleName, request.version, http.url);
    }

    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        const std::optional<std::filesystem::path> file = co_await _cache.GetFile(http, request.bundleName, cacheVersion);
        if (!file) {
            engine::Log::Warning("[SimpleBundleDownload] Bundle {} failed to download from {}", request.bundleName, http.url);
            SendEvent("FailedToDownloadBundle", request);
            co_await engine::Delay(RETRY_DELAY_MS);
            continue;
        }
        SendEvent("SuccessDownloadBundle", request);
        std::string error = "the bundle file could not be read";
        const std::optional<std::string> text = ReadFile(*file, OfferBundle::MAX_BYTES);
        const std::optional<OfferBundle> bundle = text ? OfferBundle::Parse(*text, request.bundleName, request.version, error) : std::nullopt;
        if (!bundle) {
            engine::Log::Warning("[SimpleBundleDownload] Bundle {} failed to load: {}", request.bundleName, error);
            SendEvent("FailedToLoadAsset", request);
            // A damaged file must not be answered from the cache again.
            _cache.Clear();
            co_await engine::Delay(RETRY_DELAY_MS);
            continue;
        }
        co_return LoadAsset(*bundle, request);
    }
    co_return engine::PrefabReference{};
}

engine::PrefabReference SimpleBundleDownload::LoadAsset(const OfferBundle& bundle, const Request& request) const {
    std::string error = "no such asset";
    const nlohmann::json* description = bundle.FindAsset(request.assetName);
    engine::PrefabReference screen = description ? RemoteOfferScreenBuilder::Register(request.bundleName, request.assetName, *description, error)
                                                 : engine::PrefabReference{};
    if (!screen.IsSet()) {
        for (const std::string& name : bundle.AssetNames()) engine::Log::Warning("[SimpleBundleDownload] Failed to load asset: {}", name);
        engine::Log::Warning("[SimpleBundleDownload] Failed to load asset: {} {} ({})", request.assetName, Join(bundle.AssetNames()), error);
        SendEvent("FailedToLoadAsset", request);
        return {};
    }
    engine::Log::Info("[SimpleBundleDownload] Successfully loaded asset: {}", request.assetName);
    SendEvent("SuccessLoadAsset", request);
    return screen;
}

} // namespace game
