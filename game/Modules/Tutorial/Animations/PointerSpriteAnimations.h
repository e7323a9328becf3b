#pragma once

#include "game/Modules/Tutorial/Animations/AssetPointerAnimation.h"

namespace game {

// A press: after 0.1 s the hold sprite, after HoldDuration more the release sprite, then 1 s of rest.
//   {"$type": "ClickAnimation", "HoldDuration": 0.3}
class ClickAnimation : public AssetPointerAnimation {
public:
    static constexpr float PRESS_DELAY = 0.1f;
    static constexpr float REST = 1.0f;
    float HoldDuration = 0.3f;

    std::shared_ptr<engine::Tween> GetAnimation(Pointer* pointer, engine::RectTransform* target) override;
    void Deserialize(const engine::AssetReader& reader) override;
};

// After the delay (at least 0.1 s), the hold sprite.   {"$type": "HoldAnimation", "_animationDelay": 0.1}
class HoldAnimation : public AssetPointerAnimation {
public:
    static constexpr float MIN_DELAY = 0.1f;

    std::shared_ptr<engine::Tween> GetAnimation(Pointer* pointer, engine::RectTransform* target) override;
    void Deserialize(const engine::AssetReader& reader) override;

private:
    float _animationDelay = MIN_DELAY;
};

// After the delay (at least 0.1 s), the release sprite.   {"$type": "ReleaseAnimation", "_animationDelay": 0.1}
class ReleaseAnimation : public AssetPointerAnimation {
public:
    static constexpr float MIN_DELAY = 0.1f;

    std::shared_ptr<engine::Tween> GetAnimation(Pointer* pointer, engine::RectTransform* target) override;
    void Deserialize(const engine::AssetReader& reader) override;

private:
    float _animationDelay = MIN_DELAY;
};

// Waits and does nothing.   {"$type": "Delay", "_delayTime": 0.5}
class Delay : public AssetPointerAnimation {
public:
    std::shared_ptr<engine::Tween> GetAnimation(Pointer* pointer, engine::RectTransform* target) override;
    void Deserialize(const engine::AssetReader& reader) override;

private:
    float _delayTime = 0.0f;
};

} // namespace game
