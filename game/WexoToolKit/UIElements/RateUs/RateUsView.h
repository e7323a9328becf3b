#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Button;
class Transform;
class Tween;
} // namespace engine

namespace game {

class RateUsScaleAnimation;
class StarView;

// The rate-us prompt: a panel of stars, an OK and a close button. It is made inactive, survives
// scene loads once shown, and destroys itself after closing. Selecting a star fills the stars up to
// it (or empties those above it) one at a time; OK submits the selected star's position, counted
// from 1. OK is not clickable before the first star click. Timing is unscaled.
class RateUsView : public engine::Component {
public:
    using Submitted = std::function<void(int)>;
    using Closed = std::function<void()>;

    static constexpr float PANEL_DURATION = 0.3f;
    static constexpr float PANEL_DELAY = 0.2f;

    // Opens the prompt: the panel scales in, every star gets its index.
    void Show(Submitted rateUsSubmitted, Closed rateClosed);
    // The panel scales out; then the closed callback and the view's destruction.
    void Close();
    void OnStarClicked(int index);
    // Submits the selected star count, then closes.
    void OnOkButtonClicked();
    void OnCloseClicked() { Close(); }

    int CurrentStarIndex() const { return _currentStarIndex; }
    bool FillFinished() const { return _fillFinished; }
    engine::Button* OkButton() const;

protected:
    // Inactive at once; connects the press animations and keeps the view across scene loads.
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    friend class RateUsViewTemplate;
    friend struct RateUsViewTestAccess;

    engine::Ref<RateUsScaleAnimation> _okButtonAnimation;
    engine::Ref<RateUsScaleAnimation> _closeButtonAnimation;
    std::vector<engine::Ref<StarView>> _starViews;
    engine::Ref<engine::Transform> _viewHolder;

    void SetFilledStars(int from, int to);
    StarView* Star(int index) const;
    void TweenPanel(float to, std::function<void()> done);

    Submitted _rateUsSubmitted;
    Closed _rateClosed;
    int _currentStarIndex = 0;
    bool _fillFinished = true;
    bool _closing = false;
    engine::Ref<engine::Button> _okButton;
    engine::SubscriptionToken _okToken = 0;
    engine::SubscriptionToken _closeToken = 0;
    std::vector<engine::SubscriptionToken> _starTokens;
    std::shared_ptr<engine::Tween> _panelTween;
};

} // namespace game
