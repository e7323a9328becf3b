#pragma once

#include "game/WexoToolKit/Runtime/Core/Subscriptions/IGetRemoteStringValue.h"

namespace game {

// Remote text values from the current toolkit's remote configuration (the default without one).
class WexoToolKitRemoteStringValue : public IGetRemoteStringValue {
public:
    engine::Task<std::string> GetRemoteStringValue(std::string key, std::string defaultValue) override;
};

} // namespace game
