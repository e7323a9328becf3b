/*
 * Drives the pointer through its image: visibility is the image's alpha, and hold or release is
 * its sprite. The object stays active while hidden. Without an image these calls do nothing.
 */
#include "game/Modules/Tutorial/Pointer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void Pointer::Awake() {
    // An image assigned earlier is kept. This has to come first, because Hide and Reset act
    // through _image.
    if (!_image.IsAlive()) _image = gameObject()->GetComponent<engine::Image>();
    Hide();
    Reset();
}

// Null when the object has a plain Transform, which is why Reset checks it.
engine::RectTransform* Pointer::RectTransform() const { return dynamic_cast<engine::RectTransform*>(transform()); }

void Pointer::SetAlpha(float alpha) {
    engine::Image* image = _image.Get();
    if (!image) return;
    engine::Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
}

float Pointer::Alpha() const {
    const engine::Image* image = _image.Get();
    // No image reads as 0, the same as hidden.
    return image ? image->color().a : 0.0f;
}

void Pointer::Reset() {
    if (engine::RectTransform* rect = RectTransform()) rect->SetAnchoredPosition({0.0f, 0.0f});
    SetRelease();
}

void Pointer::SetHold() {
    if (engine::Image* image = _image.Get()) image->SetSprite(_pointerHold);
}

void Pointer::SetRelease() {
    if (engine::Image* image = _image.Get()) image->SetSprite(_pointerRelease);
}

} // namespace game
