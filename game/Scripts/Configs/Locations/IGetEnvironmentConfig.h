#pragma once

namespace game {

class EnvironmentConfig;

// The arena environment of the current location.
class IGetEnvironmentConfig {
public:
    virtual ~IGetEnvironmentConfig() = default;
    // The environment at the current location index, cycling through the environments; null
    // (logged) when there is no environment or no index variable.
    virtual EnvironmentConfig* GetEnvironmentConfig() const = 0;
};

} // namespace game
