/*
 * On Awake, finds the camera on its own object and fits that camera's render texture to the
 * screen. An object without a camera logs an error, and a camera without a target texture is left
 * alone.
 */
#include "game/WexoToolKit/UIElements/Subscriptions/RenderTextureSizeSetupper.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace game::SubscriptionScreenServerData::AnimatedIt1::Scripts {

void RenderTextureSizeSetupper::Awake() {
    _camera = gameObject()->GetComponent<engine::Camera>();
    if (!_camera) {
        engine::Log::Error("[RenderTextureSizeSetupper] {} has no camera", gameObject()->name());
        return;
    }
    if (std::shared_ptr<engine::RenderTexture> texture = _camera->targetTexture()) {
        ResizeRenderTexture(texture, engine::Screen::width(), engine::Screen::height());
    }
}

void RenderTextureSizeSetupper::ResizeRenderTexture(const std::shared_ptr<engine::RenderTexture>& texture, int width, int height) {
    if (!texture || (texture->width() == width && texture->height() == height)) return;
    // The texture keeps its other properties; only its GPU copy is made again at the new size.
    texture->SetSize(width, height);
    // Without a camera the texture is still resized, but there is nothing to attach it to.
    if (!_camera) return;
    // Detaching first makes the second call a real change of target, although the texture object
    // is the same.
    _camera->SetTargetTexture(nullptr);
    _camera->SetTargetTexture(texture);
}

} // namespace game::SubscriptionScreenServerData::AnimatedIt1::Scripts
