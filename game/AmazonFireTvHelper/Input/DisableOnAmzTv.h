#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks objects to hide on television devices; its start step does nothing in this edition.
class DisableOnAmzTv : public engine::Component {
protected:
    void Start() override {}
    bool WantsUpdate() const override { return false; }
};

} // namespace game
