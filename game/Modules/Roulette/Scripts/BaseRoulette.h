#pragma once

#include "game/Modules/Roulette/Scripts/Arrow.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/signals/Signal.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class IRouletteListener;

// One multiplier slot of the wheel.
struct RouletteElement {
    int boost = 1;
    engine::Color fillColor = engine::Color::white();
};

// The wheel: multiplier slots and an arrow sweeping over them. The slot under the arrow is scaled
// up and its multiplier reported; a result stops the arrow with a punch and hands the multiplier to
// the listener, a decline stops it at once. The shapes build the arrow's settings.
class BaseRoulette : public engine::Component {
public:
    static constexpr float SELECTED_SCALE = 1.2f;

    // In slot order from the sweep's starting end; slicesTr holds their objects, same order.
    std::vector<RouletteElement> slices;
    std::vector<engine::Ref<engine::Transform>> slicesTr;
    float angleWheel = 0.0f;
    float offsetYarrow = 0.0f;
    float arrowDuration = 2.0f;

    // The multiplier of the slot under the arrow, when it changes.
    engine::Signal<int> OnValueChanged;

    // Starts the arrow over the slots.
    void Activate();
    // Stops the arrow with its punch; the last reported multiplier, or 1 below 2.
    int GetResult();
    // The listener's OnGetResult with GetResult.
    void GetResultAction();
    // Stops the arrow at once and tells the listener.
    void DeclineAction();
    // Freezes the arrow on the slot it shows (while the player watches the ad for it) / lets it
    // sweep on.
    void Hold();
    void Resume();
    void SetActionImplementation(IRouletteListener* listener) { _rouletteListener = listener; }

    IRouletteListener* listener() const { return _rouletteListener; }
    int currentBoost() const { return _currentBoost; }
    Arrow* arrow() const { return _arrow.Get(); }

protected:
    friend struct BaseRouletteTestAccess;
    friend class RouletteSetup;

    engine::Ref<Arrow> _arrow;

    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }
    // Builds the arrow settings for `count` slots and starts the arrow; nothing in the base.
    virtual void InitArrow(int count) { (void)count; }

private:
    void FollowArrow();
    void OnSlot(int index);

    IRouletteListener* _rouletteListener = nullptr;
    int _currentBoost = 0;
    engine::Ref<Arrow> _subscribedArrow;
    engine::SubscriptionToken _arrowToken = 0;
};

// The curved wheel: the arrow rotates about the wheel's centre over angleWheel + angleWheelOffset.
class CurvedRoulette : public BaseRoulette {
public:
    float angleWheelOffset = 0.0f;

protected:
    void InitArrow(int count) override;
};

// The straight bar: the arrow slides along the bar, inside its margins.
class SimpleRoulette : public BaseRoulette {
protected:
    void InitArrow(int count) override;

private:
    friend struct BaseRouletteTestAccess;
    friend class RouletteSetup;

    engine::Vector2 _rectSize{600.0f, 100.0f};
    float _marginBorders = 0.0f;
};

} // namespace game
