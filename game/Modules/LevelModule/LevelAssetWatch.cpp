/*
 * Subscribes to the registry's failure signal and remembers the first failure, whose recorded path
 * also serves as the flag that later ones are ignored.
 */
#include "game/Modules/LevelModule/LevelAssetWatch.h"

#include "engine/assets/AssetLoadFailures.h"

namespace game {

void LevelAssetWatch::Start(FailedCallback failed) {
    // Drops an earlier subscription, so a restart never leaves two. Stop keeps the recorded
    // failure, which is why it is cleared separately.
    Stop();
    _asset.clear();
    _problem.clear();
    _failed = std::move(failed);
    _token = engine::AssetLoadFailures::Failed().Subscribe([this](const std::string& asset, const std::string& problem) { OnFailed(asset, problem); });
}

void LevelAssetWatch::Stop() {
    if (_token != 0) engine::AssetLoadFailures::Failed().Unsubscribe(_token);
    _token = 0;
    _failed = nullptr;
}

void LevelAssetWatch::OnFailed(const std::string& asset, const std::string& problem) {
    if (HasFailed()) return;
    _asset = asset;
    _problem = problem;
    // Moved out first: the owner may stop or restart the watch from it.
    FailedCallback failed = std::move(_failed);
    _failed = nullptr;
    if (failed) failed();
}

} // namespace game
