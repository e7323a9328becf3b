#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

namespace engine {
class Text;
class Toggle;
} // namespace engine

namespace game {

class SoundTypeVariable;

// A sound switch in the settings: the toggle shows and stores the sound type's on/off switch and
// the status text reads "On" or "Off".
class BindSoundVariable : public engine::Component {
public:
    // Not owned.
    SoundTypeVariable* soundTypeVariable = nullptr;
    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::Toggle> toggle;

protected:
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnToggle(bool on);

    engine::Ref<engine::Toggle> _subscribed;
    engine::SubscriptionToken _token = 0;
};

} // namespace game
