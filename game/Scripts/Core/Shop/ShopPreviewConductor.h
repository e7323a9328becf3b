#pragma once

#include "engine/core/Component.h"

namespace game {

// One stage of the shop's 3D preview, switched on while its category is shown.
class ShopPreviewConductor : public engine::Component {
public:
    virtual void SetState(bool enabled) = 0;

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace game
