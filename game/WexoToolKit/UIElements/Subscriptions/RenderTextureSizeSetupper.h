#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace engine {
class Camera;
class RenderTexture;
} // namespace engine

namespace game::SubscriptionScreenServerData::AnimatedIt1::Scripts {

// Keeps the render texture of the camera on its object at the screen's size: resized once, when the
// object is created, and handed to the camera again so that it draws at the new size.
class RenderTextureSizeSetupper : public engine::Component {
public:
    // Resizes `texture` to width x height unless it already has that size.
    void ResizeRenderTexture(const std::shared_ptr<engine::RenderTexture>& texture, int width, int height);

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Camera* _camera = nullptr;
};

} // namespace game::SubscriptionScreenServerData::AnimatedIt1::Scripts
