#pragma once

#include "engine/signals/Signal.h"

#include <map>
#include <string>

namespace game {

class RemoteConfigManager;
class SubscriptionsManager;
struct SubscriptionClosedEventArgs;

// The rotation of an offer view between numbered variants of its bundle: the remote count
// id + "_" + view + "_wheel" says how many there are, and each closing of an offer of that view
// moves on to the next one (taking effect at the next start). The indices are stored at once.
class RemoteSubWeel {
public:
    static constexpr const char* WHEEL_INDEX_KEY = "wheel_index_save_key";

    RemoteSubWeel(RemoteConfigManager* remoteConfigManager, SubscriptionsManager* subscriptionsManager);
    ~RemoteSubWeel();
    RemoteSubWeel(const RemoteSubWeel&) = delete;
    RemoteSubWeel& operator=(const RemoteSubWeel&) = delete;

    // The stored index of the view, 0 when none.
    int GetCurrentIndex(const std::string& subId, const std::string& viewName) const;
    // The bundle-name suffix of the current index: empty for 0.
    std::string GetCurrentRemotePostfix(const std::string& subId, const std::string& viewName) const;
    // Moves the view on after one of its offers closed; forgets it when it has fewer than 2 variants.
    void TrackSubscriptionIndex(const std::string& subId, const std::string& viewName);
    // The next index below `variantCount` (back to 0 after the last), stored; answers it.
    int UpdateWheelIndex(const std::string& subId, const std::string& viewName, int variantCount);
    void RemoveFromWheelIndex(const std::string& subId, const std::string& viewName);
    void SetCurrentIndex(const std::string& subId, const std::string& viewName, int index);
    // Reads the stored indices; a missing, empty or damaged value reads as none.
    void LoadWheelIndex();
    void OnSubscriptionClosed(const SubscriptionClosedEventArgs& args);

private:
    void Save() const;

    RemoteConfigManager* _remoteConfigManager = nullptr;
    SubscriptionsManager* _subscriptionsManager = nullptr;
    engine::SubscriptionToken _closedToken = 0;
    int _defaultWheelIndex = 1;
    std::map<std::string, int> _wheelIndex;
};

} // namespace game
