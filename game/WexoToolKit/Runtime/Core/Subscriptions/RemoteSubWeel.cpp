/*
 * Keeps one rotation index per offer view and moves it on when an offer closes. A closing reaches
 * TrackSubscriptionIndex, which reads the variant count from the remote configuration and either
 * advances the index or drops it. The map in memory is the working copy: it is loaded once by the
 * constructor, and both ways of changing an index write the whole map back to the stored settings.
 */
#include "game/WexoToolKit/Runtime/Core/Subscriptions/RemoteSubWeel.h"

#include "game/WexoToolKit/Runtime/Core/RemoteConfigManager.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/RemoteSubUtils.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/SubscriptionClosedEventArgs.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

#include "engine/assets/JsonText.h"
#include "engine/log/Log.h"
#include "engine/storage/StoredSettings.h"

#include <nlohmann/json.hpp>

namespace game {

RemoteSubWeel::RemoteSubWeel(RemoteConfigManager* remoteConfigManager, SubscriptionsManager* subscriptionsManager)
    : _remoteConfigManager(remoteConfigManager), _subscriptionsManager(subscriptionsManager) {
    if (_subscriptionsManager) {
        // The handler captures this, so the subscription must end before the object does; the
        // destructor sees to that.
        _closedToken = _subscriptionsManager->OnSubscriptionClosed.Subscribe([this](const SubscriptionClosedEventArgs& args) { OnSubscriptionClosed(args); });
    }
    LoadWheelIndex();
}

RemoteSubWeel::~RemoteSubWeel() {
    // The manager is not owned and must still exist here. A token of 0 means that no subscription
    // was made.
    if (_subscriptionsManager && _closedToken) _subscriptionsManager->OnSubscriptionClosed.Unsubscribe(_closedToken);
}

int RemoteSubWeel::GetCurrentIndex(const std::string& subId, const std::string& viewName) const {
    // The map key is id and view name run together, unlike the remote key of GetWheelKey. Stored
    // indices use it as well, so changing it would orphan them.
    auto found = _wheelIndex.find(subId + viewName);
    return found == _wheelIndex.end() ? 0 : found->second;
}

std::string RemoteSubWeel::GetCurrentRemotePostfix(const std::string& subId, const std::string& viewName) const {
    const int index = GetCurrentIndex(subId, viewName);
    return index == 0 ? "" : std::to_string(index);
}

void RemoteSubWeel::OnSubscriptionClosed(const SubscriptionClosedEventArgs& args) { TrackSubscriptionIndex(args.Id, args.ViewName); }

void RemoteSubWeel::TrackSubscriptionIndex(const std::string& subId, const std::string& viewName) {
    const std::string key = RemoteSubUtils::GetWheelKey(subId, viewName);
    // Without a manager the count is 1, which is below 2 and therefore drops the index.
    const int count = _remoteConfigManager ? _remoteConfigManager->TryGetValue<int>(key, _defaultWheelIndex) : _defaultWheelIndex;
    WexoGamesLoger::DebugLog(fmt::format("[SubWheel] TrackSubscriptionIndex {} {} {}", subId, viewName, count));
    if (count < 2) RemoveFromWheelIndex(subId, viewName);
    else UpdateWheelIndex(subId, viewName, count);
}

int RemoteSubWeel::UpdateWheelIndex(const std::string& subId, const std::string& viewName, int variantCount) {
    const int current = GetCurrentIndex(subId, viewName);
    // With 3 variants the index runs 0, 1, 2, 0. If the remote count falls from 5 to 2 while the
    // index is 4, then 5 < 2 fails and it returns to 0.
    const int next = current + 1 < variantCount ? current + 1 : 0;
    WexoGamesLoger::DebugLog(fmt::format("[SubWheel] UpdateWheelIndex {} {} {}", subId, viewName, next));
    SetCurrentIndex(subId, viewName, next);
    return next;
}

void RemoteSubWeel::RemoveFromWheelIndex(const std::string& subId, const std::string& viewName) {
    // A missing entry reads as index 0, so erasing puts the view back on the bundle name without a
    // suffix. Erasing an absent key does nothing.
    _wheelIndex.erase(subId + viewName);
    Save();
}

void RemoteSubWeel::SetCurrentIndex(const std::string& subId, const std::string& viewName, int index) {
    _wheelIndex[subId + viewName] = index;
    Save();
}

void RemoteSubWeel::LoadWheelIndex() {
    // Cleared first, so a reload replaces the indices instead of merging, and the early returns
    // below leave none.
    _wheelIndex.clear();
    const std::string text = engine::StoredSettings::GetString(WHEEL_INDEX_KEY, "");
    if (text.empty()) return;
    const nlohmann::json parsed = engine::JsonText::Parse(text);
    if (!parsed.is_object()) {
        WexoGamesLoger::DebugError("[SubWheel] The stored wheel indices are damaged; starting afresh");
        return;
    }
    for (const auto& [key, value] : parsed.items()) {
        // Entries that are not whole numbers are skipped one by one; the rest are kept.
        if (value.is_number_integer()) _wheelIndex[key] = value.get<int>();
    }
}

void RemoteSubWeel::Save() const {
    // An empty map is written as an empty object, which loads again as no indices.
    engine::StoredSettings::SetString(WHEEL_INDEX_KEY, nlohmann::json(_wheelIndex).dump());
}

} // namespace game
