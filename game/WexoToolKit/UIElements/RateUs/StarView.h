#pragma once

#include "game/WexoToolKit/UIElements/RateUs/ScaleAnimationSettings.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <functional>
#include <memory>

namespace engine {
class Button;
class Image;
class Tween;
} // namespace engine

namespace game {

// One star of the rate-us prompt. Its filled image grows from scale 0; the star counts as filled
// while that image's horizontal scale is above 0. A click raises RateClicked with the star's index.
class StarView : public engine::Component {
public:
    using Completion = std::function<void()>;

    engine::Signal<int> RateClicked;

    void Init(int index) { _index = index; }
    int Index() const { return _index; }
    // Fills the star with an overshoot, back to 1 in 0.05 s; then `done`.
    void PlayFilled(Completion done);
    // The same with the last-star settings, back to 1 in 0.1 s.
    void PlayLastFilled(Completion done);
    // Shrinks the filled image to the empty scale; then `done`.
    void PlayEmpty(Completion done);
    bool IsFilled() const;
    void OnRateClicked() { RateClicked.Invoke(_index); }

protected:
    // The filled image starts at scale 0 and the button is connected.
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    friend class RateUsViewTemplate;
    friend struct StarViewTestAccess;

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _filledStar;
    ScaleAnimationSettings _fillSettings;
    ScaleAnimationSettings _lastSettings;
    ScaleAnimationSettings _emptySettings{0.2f, 0.0f, {0.0f, 0.0f, 0.0f}};

    void PlayFill(const ScaleAnimationSettings& settings, float settleDuration, Completion done);
    void Run(const std::shared_ptr<engine::Tween>& tween, Completion done);

    int _index = 0;
    engine::SubscriptionToken _clickToken = 0;
    std::shared_ptr<engine::Tween> _running;
};

} // namespace game
