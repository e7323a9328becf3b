#pragma once

namespace game {

// Network reachability as the toolkit sees it. A desktop build counts itself online; the setting is
// changed by whatever watches the network (and by tests).
class ApplicationStatus {
public:
    // True when the platform reports any network reachability.
    static bool IsInternetReachable() { return _reachable; }
    static void SetInternetReachable(bool reachable) { _reachable = reachable; }

private:
    static inline bool _reachable = true;
};

} // namespace game
