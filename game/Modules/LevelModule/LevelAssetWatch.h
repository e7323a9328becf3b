#pragma once

#include "engine/signals/Signal.h"

#include <functional>
#include <string>

namespace game {

// Listens to the asset registry's failed loads while a level loads and starts: keeps the first
// asset that failed and tells its owner once, when it fails.
class LevelAssetWatch {
public:
    using FailedCallback = std::function<void()>;

    LevelAssetWatch() = default;
    ~LevelAssetWatch() { Stop(); }
    LevelAssetWatch(const LevelAssetWatch&) = delete;
    LevelAssetWatch& operator=(const LevelAssetWatch&) = delete;

    // Forgets an earlier failure and listens; `failed` runs at the first failure.
    void Start(FailedCallback failed);
    // Stops listening; the failure seen, if any, is kept until the next Start.
    void Stop();

    bool Watching() const { return _token != 0; }
    bool HasFailed() const { return !_asset.empty(); }
    // The path of the first asset that failed, and what failed; empty when none did.
    const std::string& FailedAsset() const { return _asset; }
    const std::string& Problem() const { return _problem; }

private:
    void OnFailed(const std::string& asset, const std::string& problem);

    engine::SubscriptionToken _token = 0;
    FailedCallback _failed;
    std::string _asset;
    std::string _problem;
};

} // namespace game
