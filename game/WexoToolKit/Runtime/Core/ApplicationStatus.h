#pragma once

#include "engine/net/Network.h"

namespace game {

// Network reachability as the toolkit sees it: the engine's own setting, so that the toolkit and the
// engine's requests never disagree. A desktop build counts itself online; whatever watches the
// network (and a test) changes it.
class ApplicationStatus {
public:
    // True when the platform reports any network reachability.
    static bool IsInternetReachable() { return engine::Network::IsReachable(); }
    static void SetInternetReachable(bool reachable) { engine::Network::SetReachable(reachable); }
};

} // namespace game
