#pragma once

namespace game {

class LocationConfig;

// The locations of the road and the current one.
class IGetLocationConfig {
public:
    virtual ~IGetLocationConfig() = default;
    // The location at the current location index (clamped as GetLocation); null (logged) when
    // there is no location or no index variable.
    virtual LocationConfig* GetCurrentLocation() const = 0;
    // A negative index gives the first location, one past the end the last; null (logged) when
    // there is no location.
    virtual LocationConfig* GetLocation(int index) const = 0;
};

} // namespace game
