/*
 * Computes the screen's middle from its current size: 1920 by 1080 gives (960, 540, 0).
 */
#include "game/Modules/Tutorial/TutorialUtils.h"

#include "engine/render/Screen.h"

namespace game {

engine::Vector3 TutorialUtils::GetScreenCenter() {
    return {static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.5f, 0.0f};
}

} // namespace game
