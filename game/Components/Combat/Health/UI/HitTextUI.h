#pragma once

#include "game/Components/Helpers/IScreenPositionConverter.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class RectTransform;
class Sequence;
class Text;
} // namespace engine

namespace game::Combat {

class DamageData;

// A floating text on a canvas element: placed over the impact point with a random offset, it
// waits `delay`, then travels by `targetOffset` and fades out over `duration`, then tells its
// caller. Reusable: initialising again drops the animation still running.
class HitTextUI : public engine::Component {
public:
    engine::Ref<engine::Text> damageText;
    engine::Vector2 spawnOffsetRangeX{0.0f, 0.0f};
    engine::Vector2 spawnOffsetRangeY{0.0f, 0.0f};
    float delay = 0.0f;
    float duration = 1.0f;
    engine::Ease movingEase = engine::Ease::OutQuad;
    engine::Ease fadingEase = engine::Ease::InQuad;
    engine::Vector2 targetOffset{0.0f, 100.0f};

    ENGINE_INJECT_CONSTRUCT(engine::Component)
    // The converter from world to canvas positions (a ScreenHelper through the combat installer).
    void Construct(IScreenPositionConverter* screenPositionConverter);

    // Places and animates the text; `onComplete` (may be empty) runs after delay + duration;
    // a non-empty `predefinedText` becomes the text. Without a converter the text starts at the
    // canvas centre (logged).
    virtual void Initialize(const DamageData& damageData, std::function<void()> onComplete, const engine::Vector3& canvasSize,
                            const std::string& predefinedText);

    // The running animation, or null.
    const std::shared_ptr<engine::Sequence>& Animation() const { return _sequence; }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    engine::RectTransform* rectTransform = nullptr;
    engine::Vector3 _canvasSize;
    IScreenPositionConverter* _screenPositionConverter = nullptr;

private:
    std::shared_ptr<engine::Sequence> _sequence;
};

} // namespace game::Combat
