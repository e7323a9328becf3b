#pragma once

#include "game/Components/Pool/PoolComponent.h"
#include "game/Components/UI/SimpleTextPopup/Scripts/TextBlock.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/GameEvent.h"
#include "engine/tween/Ease.h"

#include <memory>
#include <string>

namespace engine {
class Transform;
}

namespace game {

// Floating texts: each raise of showEvent shows its string in a pooled entry at the container's
// origin, which fades in over 0.2 s and, from animationDelay on, rises to animationYOffset while it
// fades out over animationDuration; the entry goes back to the pool when that ends. Several texts
// float at once, each in its own entry. The pool makes 30 entries up front and more when needed.
class SimpleTextPopup : public engine::Component {
public:
    static constexpr int PRE_CREATED = 30;
    static constexpr float FADE_IN = 0.2f;

    // Not owned (assets live for the whole run).
    engine::StringEvent* showEvent = nullptr;
    float animationDuration = 0.0f;
    float animationDelay = 0.0f;
    float animationYOffset = 0.0f;
    // Unset: the tween library's default ease.
    engine::Ease animationYOffsetEase = engine::Ease::Unset;
    // The prefab of an entry; its tree holds a TextBlock.
    std::string textBlockTemplate;
    engine::Ref<engine::Transform> textBlockContainer;

    // Shows one floating text now.
    void ShowTextBlock(const std::string& message);

    PoolComponent<TextBlock>& pool() { return _textBlockPool; }

protected:
    // Makes the pool and subscribes the event.
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    PoolComponent<TextBlock> _textBlockPool;
    engine::StringEvent* _subscribed = nullptr;
    engine::SubscriptionToken _token = 0;
};

} // namespace game
