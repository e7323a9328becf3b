/*
 * Pops a screen's items in one after another, driven by the events of the BaseScreen on the same
 * object. Awake records each item's scale, showStarted shrinks the items to zero, showFinished
 * starts the routine that tweens them back to the recorded scales, and hideFinished stops that
 * routine.
 */
#include "game/Modules/UIModule/Scripts/Components/AppearAllItemsAnim.h"

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Modules/UIModule/Scripts/Screens/BaseScreen.h"

#include "engine/async/RoutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace game {

void AppearAllItemsAnim::Awake() {
    BaseScreen* screen = gameObject()->GetComponent<BaseScreen>();
    _baseScreen = screen;
    if (screen) {
        _showStartedToken = screen->showStarted.Subscribe([this] { HideItems(); });
        _showFinishedToken = screen->showFinished.Subscribe([this] { StartAppear(); });
        _hideFinishedToken = screen->hideFinished.Subscribe([this] { StopAppear(); });
    } else {
        engine::Log::Error("[AppearAllItemsAnim] {} has no BaseScreen on its object", gameObject()->name());
    }
    // The scales have to be read before HideItems first sets them to zero. A null item still gets
    // an entry, so that indices match _objects.
    _startSizes.clear();
    for (const auto& item : _objects) {
        _startSizes.push_back(item ? item->localScale() : engine::Vector3::one());
    }
}

void AppearAllItemsAnim::OnDestroy() {
    // A screen that died first took its events with it, which leaves nothing to unsubscribe from.
    if (BaseScreen* screen = _baseScreen.Get()) {
        screen->showStarted.Unsubscribe(_showStartedToken);
        screen->showFinished.Unsubscribe(_showFinishedToken);
        screen->hideFinished.Unsubscribe(_hideFinishedToken);
    }
    _baseScreen = nullptr;
}

float AppearAllItemsAnim::GetAnimationTime() const {
    const float n = static_cast<float>(_objects.size());
    return std::max(0.0f, n * _animItemDuration + n * _durationToNextAnim - 1.0f);
}

bool AppearAllItemsAnim::isAppearing() const { return engine::RoutineScheduler::IsRunning(_appear); }

void AppearAllItemsAnim::HideItems() {
    for (const auto& item : _objects) {
        engine::Transform* transform = item.Get();
        if (!transform) continue;
        // A pop still running from the last show would grow the item again.
        engine::TweenManager::Kill(transform);
        transform->SetLocalScale(engine::Vector3::zero());
    }
}

void AppearAllItemsAnim::StartAppear() {
    // Stops a routine still running from an earlier show, so that two never launch the same items.
    StopAppear();
    _appear = StartRoutine(Appear());
}

// Stops only the launching of further items; scale tweens already started are not killed here but
// in HideItems.
void AppearAllItemsAnim::StopAppear() {
    if (_appear.IsValid()) StopRoutine(_appear);
    _appear = {};
}

engine::Routine AppearAllItemsAnim::Appear() {
    const float duration = std::max(0.0f, _animItemDuration);
    const float gap = std::max(0.0f, _durationToNextAnim);
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        if (engine::Transform* item = _objects[i].Get()) {
            // Items added to _objects after Awake have no recorded scale and grow to one.
            const engine::Vector3 size = i < _startSizes.size() ? _startSizes[i] : engine::Vector3::one();
            engine::Tweens::Scale(item, size, duration)->SetEase(_ease).SetLink(item->gameObject());
        }
        // Waits for the gap and not for the tween, so pops can overlap: with a duration of 0.5 and
        // a gap of 0.1, the second item starts while the first is still growing. A null item still
        // takes up its gap.
        co_await engine::WaitForSeconds{gap};
    }
}

} // namespace game
