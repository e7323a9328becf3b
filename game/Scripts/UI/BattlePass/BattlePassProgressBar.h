#pragma once

#include "game/Components/BattlePass/IPassComponent.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace game {

class IPassComponent;

// The popup's vertical bar along the rows: its height is the rows' height times the progress.
class BattlePassProgressBar : public engine::Component {
public:
    ENGINE_INJECT_CONSTRUCT(engine::Component)

    engine::Ref<engine::RectTransform> progressBar;
    engine::Ref<engine::RectTransform> verticalGroupRect;

    void SetProgress(float progress);

protected:
    bool WantsUpdate() const override { return false; }

private:
    void Construct(engine::Optional<IPassComponent> passComponent) { _passComponent = passComponent.Get(); }
    IPassComponent* _passComponent = nullptr;
};

// The cover over the tiers not reached yet, with the current tier's own progress as its text.
class LockedTiersRect : public engine::Component {
public:
    ENGINE_INJECT_CONSTRUCT(engine::Component)

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> referenceRectTransform;
    engine::Ref<engine::Text> progressText;

    // The cover's height becomes (1 - progress) × the reference height; the text "{0:F0}%".
    void SetProgress(float progress);
    // The progress text's object: the boundary between reached and locked tiers.
    engine::GameObject* CenterObject() const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void Construct(engine::Optional<IPassComponent> passComponent) { _passComponent = passComponent.Get(); }
    IPassComponent* _passComponent = nullptr;
};

} // namespace game
