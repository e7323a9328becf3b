#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

namespace engine {
class IntVariable;
class Text;
} // namespace engine

namespace game {

// Shows a level index as the player counts it (index + 1), following the variable from its first
// frame until it is destroyed.
class LevelNumberIndicator : public engine::Component {
protected:
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void Show(int value);

    engine::Ref<engine::Text> _levelNumber;
    // Not owned (assets live for the whole run).
    engine::IntVariable* _levelVariable = nullptr;

    engine::IntVariable* _subscribed = nullptr;
    engine::SubscriptionToken _token = 0;
};

} // namespace game
