#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

#include <memory>

namespace engine {
class GameObject;
class LayoutGroup;
class RectTransform;
class ScrollRect;
class Tween;
} // namespace engine

namespace game {

// Scrolls a list (the engine's ScrollRect on the same object) so that a given child of its content
// comes to the middle of the viewport, tweening the normalised position (clamped to 0..1). The
// direction comes from the content's layout group: vertical for a vertical group or a grid with a
// fixed column count, horizontal for a horizontal group or another grid, else the scroll view's
// vertical flag.
class AutoScrollList : public engine::Component {
public:
    float scrollDuration = 0.3f;
    engine::Ease scrollEase = engine::Ease::OutQuad;
    bool enableDebugLogs = false;

    // Scrolls to the object's centre; objects that are not under the content or have no
    // RectTransform are ignored.
    void ScrollToObject(engine::GameObject* object);
    void SetDebugLogsEnabled(bool enabled) { enableDebugLogs = enabled; }

    bool isVertical() const { return _isVertical; }
    // The running scroll tween, or null.
    const std::shared_ptr<engine::Tween>& currentScrollTween() const { return _currentScrollTween; }

protected:
    // Takes the scroll view, its content and viewport, and the content's layout group.
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void ScrollToCenter(engine::GameObject& object);
    engine::Vector2 TargetFor(const engine::RectTransform& target) const;
    bool CanMoveTo(const engine::Vector2& current, const engine::Vector2& target) const;
    void KillTween();

    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::RectTransform> _viewport;
    engine::Ref<engine::LayoutGroup> _layoutGroup;
    bool _isVertical = false;
    std::shared_ptr<engine::Tween> _currentScrollTween;
};

} // namespace game
