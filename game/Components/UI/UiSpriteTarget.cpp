/*
 * Turns a sprite name into a sprite through UiSprites and puts it on the image.
 */
#include "game/Components/UI/UiSpriteTarget.h"

#include "game/Components/UI/UiSprites.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void UiSpriteTarget::Awake() {
    if (!image) image = gameObject()->GetComponent<engine::Image>();
}

void UiSpriteTarget::SetSprite(const std::string& sprite) {
    // Repeats the lookup from Awake, so a call made before Awake, or an image added after it,
    // still works.
    if (!image) image = gameObject()->GetComponent<engine::Image>();
    engine::Image* target = image.Get();
    if (!target) return;
    if (auto found = UiSprites::Find(sprite)) target->SetSprite(std::move(found));
}

} // namespace game
