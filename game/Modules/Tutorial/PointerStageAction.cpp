/*
 * Resolves a step's target as late as possible and passes it, with the pointer given to Init, to
 * the animation asset.
 */
#include "game/Modules/Tutorial/PointerStageAction.h"

#include "game/Modules/Tutorial/Animations/AssetPointerAnimation.h"
#include "game/Modules/Tutorial/TutorialTarget.h"

#include "engine/assets/AssetReader.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::RectTransform* PointerStageAction::ResolveTarget() {
    // A found element is kept and looked up again only once it is gone, for example after its
    // screen was rebuilt.
    if (!Target.IsAlive() && !TargetId.empty()) Target = TutorialTarget::Find(TargetId);
    return Target.Get();
}

std::shared_ptr<engine::Tween> PointerStageAction::GetAnimation() {
    if (!AssetAnimation) return nullptr;
    return AssetAnimation->GetAnimation(_pointer, ResolveTarget());
}

void PointerStageAction::Deserialize(const engine::AssetReader& reader) {
    reader.Read("Target", TargetId);
    reader.ReadRef("AssetAnimation", AssetAnimation);
}

} // namespace game
