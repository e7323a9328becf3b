#pragma once

#include "engine/core/Component.h"
#include "engine/core/InlineList.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class GameObject;
class MeshRenderer;
class SkinnedMeshRenderer;
class Transform;
} // namespace engine

namespace game {

// One evolution stage of one loaded model: the stage's object, its renderers and the skinned
// renderer whose blend shape 0 shows the growth inside the stage (may be absent). Copying one
// allocates nothing.
struct EvolutionRenderer {
    static constexpr std::size_t MOST_RENDERERS = 3;

    engine::Ref<engine::GameObject> visualObject;
    engine::InlineList<engine::MeshRenderer*, MOST_RENDERERS> renderers;
    engine::SkinnedMeshRenderer* skinnedMeshRenderer = nullptr;
};

// Sits on each loaded skin model and sorts its renderers into evolution stages: the container is
// the first transform, going down first children, with exactly three direct children that carry a
// renderer; each of its children with at most one child is a stage.
class SnakeBodyPartModel : public engine::Component {
public:
    bool enableEvolution = true;
    bool applyOffset = false;
    engine::Vector3 offset;

    // Run by its skin listener each time the model is shown: the offset, then, the first time
    // only, the stages (evolution on) or every renderer of the model, inactive ones included
    // (evolution off); a model shown again keeps its lists. Every time, with two stages or more,
    // only stage 0 stays active and every blend shape 0 goes back to weight 0.
    void Initialize();

    const std::vector<EvolutionRenderer>& EvolutionRenderers() const { return _evolutionRenderers; }
    const std::vector<engine::MeshRenderer*>& Renderers() const { return _renderers; }
    bool EnableEvolution() const { return enableEvolution; }

    // The number of direct children of `transform` that carry a renderer.
    static int RendererCount(const engine::Transform& transform);
    // The container of the stages (see above); the model's own transform when the search ends.
    engine::Transform* GetContainer() const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    // Sorts the renderers into the lists (once per model).
    void Collect();
    void Prepare();

    std::vector<EvolutionRenderer> _evolutionRenderers;
    std::vector<engine::MeshRenderer*> _renderers;
    bool _collected = false;
};

} // namespace game
