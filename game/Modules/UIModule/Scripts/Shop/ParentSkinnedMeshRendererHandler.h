#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace game {

// Names the renderer of a model whose material the preview sample changes.
class ParentSkinnedMeshRendererHandler : public engine::Component {
public:
    engine::Ref<engine::SkinnedMeshRenderer> Mesh;

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace game
