/*
 * Finds the evolution stages in a model's transform tree and puts the model back to its first
 * stage whenever it is shown. Initialize drives the work: it places the first child, lets Collect
 * fill the lists on the first call, then runs Prepare. Collect asks GetContainer where the stages
 * sit, and GetContainer decides by RendererCount.
 */
#include "game/Scripts/Core/Gameplay/Skins/SnakeBodyPartModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace game {

int SnakeBodyPartModel::RendererCount(const engine::Transform& transform) {
    int count = 0;
    for (engine::Transform* child : transform.children()) {
        if (child->gameObject()->GetComponent<engine::MeshRenderer>()) ++count;
    }
    return count;
}

// A generated head has only Visual below its root, so the root counts 0; Visual holds three stage
// objects with eye renderers, counts 3 and is returned. Reaching a leaf without a match gives the
// model's own transform, not the leaf.
engine::Transform* SnakeBodyPartModel::GetContainer() const {
    engine::Transform* current = transform();
    while (RendererCount(*current) != 3) {
        if (current->childCount() == 0) return transform();
        current = current->GetChild(0);
    }
    return current;
}

void SnakeBodyPartModel::Initialize() {
    if (applyOffset && transform()->childCount() > 0) transform()->GetChild(0)->SetLocalPosition(offset);
    // Collect appends stages, so a second run would list each of them twice.
    if (!_collected) {
        _collected = true;
        Collect();
    }
    Prepare();
}

void SnakeBodyPartModel::Collect() {
    if (!enableEvolution) {
        _renderers = gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true);
        return;
    }
    const auto add = [this](EvolutionRenderer& stage, engine::MeshRenderer* renderer) {
        if (!stage.renderers.PushBack(renderer)) engine::Log::Error("[SnakeBodyPartModel] Initialize: a stage of {0} has more than {1} renderers", gameObject()->name(), EvolutionRenderer::MOST_RENDERERS);
    };
    for (engine::Transform* child : GetContainer()->children()) {
        if (child->childCount() > 1) continue;
        EvolutionRenderer stage;
        stage.visualObject = child->gameObject();
        if (child->childCount() == 0) {
            if (auto* skinned = child->gameObject()->GetComponent<engine::SkinnedMeshRenderer>()) {
                add(stage, skinned);
                stage.skinnedMeshRenderer = skinned;
            } else if (auto* plain = child->gameObject()->GetComponent<engine::MeshRenderer>()) {
                add(stage, plain);
            }
        } else {
            auto* skinned = child->gameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
            if (!skinned) engine::Log::Error("[SnakeBodyPartModel] Initialize: resultSkinnedMeshRenderer is null on {0}", gameObject()->name());
            stage.skinnedMeshRenderer = skinned;
            if (skinned) add(stage, skinned);
            // The skinned renderer goes in first, then the stage object's own one, such as a
            // head's eyes. The comparison keeps a renderer that both searches find from being
            // listed twice.
            if (auto* own = child->gameObject()->GetComponent<engine::MeshRenderer>(); own && own != skinned) add(stage, own);
        }
        _evolutionRenderers.push_back(stage);
    }
}

void SnakeBodyPartModel::Prepare() {
    // A lone stage keeps its active state and blend weight. With evolution off the list is empty
    // and this returns too.
    if (_evolutionRenderers.size() < 2) return;
    for (std::size_t i = 0; i < _evolutionRenderers.size(); ++i) {
        EvolutionRenderer& stage = _evolutionRenderers[i];
        if (engine::GameObject* object = stage.visualObject.Get()) object->SetActive(i == 0);
        if (stage.skinnedMeshRenderer && stage.skinnedMeshRenderer->blendShapeCount() > 0) stage.skinnedMeshRenderer->SetBlendShapeWeight(0, 0.0f);
    }
}

} // namespace game
