#pragma once

namespace engine {

// Whether the device can reach the network. A desktop build counts itself online; whatever watches
// the network (and a test) changes the setting. Requests made while unreachable fail at once.
class Network {
public:
    static bool IsReachable() { return _reachable; }
    static void SetReachable(bool reachable) { _reachable = reachable; }

private:
    static inline bool _reachable = true;
};

} // namespace engine
