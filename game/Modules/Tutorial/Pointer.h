#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace engine {
class Image;
class RectTransform;
class Sprite;
} // namespace engine

namespace game {

// The tutorial's hand pointer: an image that shows the hold or the release sprite. It starts
// hidden and reset. Alpha changes keep the image's colour.
class Pointer : public engine::Component {
public:
    engine::RectTransform* RectTransform() const;
    void Show() { SetAlpha(1.0f); }
    void Hide() { SetAlpha(0.0f); }
    void SetAlpha(float alpha);
    float Alpha() const;
    // Back to the anchored position (0, 0) with the release sprite.
    void Reset();
    void SetHold();
    void SetRelease();

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    friend struct PointerTestAccess;
    friend class TutorialSetup;

    engine::Ref<engine::Image> _image;
    std::shared_ptr<engine::Sprite> _pointerHold;
    std::shared_ptr<engine::Sprite> _pointerRelease;
};

} // namespace game
