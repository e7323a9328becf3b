/*
 * Raises the events that show and close a stage's popup. The origin's world position and the
 * padding offset travel separately in the popup data, so the receiver decides how to combine them.
 */
#include "game/Modules/Tutorial/PopupStageAction.h"

#include "game/Modules/Tutorial/TutorialPopupEvent.h"
#include "game/Modules/Tutorial/TutorialTarget.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::Vector3 PopupStageAction::CalculateOffset() const { return RelativeDirection(relativePosition) * Padding; }

// A given origin wins over the id, and a found one is kept while it lives. With neither, the
// popup's origin is the world's zero point.
engine::Vector3 PopupStageAction::OriginWorldPosition() {
    if (!OriginPostion.IsAlive() && !OriginId.empty()) OriginPostion = TutorialTarget::Find(OriginId);
    const engine::Transform* origin = OriginPostion.Get();
    return origin ? origin->position() : engine::Vector3::zero();
}

void PopupStageAction::ShowPopup() {
    // The origin is read at this moment; the popup data does not follow it if it moves later.
    if (CustomShowEvent) CustomShowEvent->Raise(TutorialPopupData(OriginWorldPosition(), CalculateOffset(), PopupText));
}

void PopupStageAction::HidePopup() const {
    if (TutorialPopupCloseEvent) TutorialPopupCloseEvent->Raise();
}

void PopupStageAction::Deserialize(const engine::AssetReader& reader) {
    reader.Read("RelativePosition", relativePosition);
    reader.Read("Padding", Padding);
    // The key uses exactly this spelling and fills OriginId, not the reference of the same name.
    reader.Read("OriginPostion", OriginId);
    reader.Read("PopupText", PopupText);
    reader.ReadRef("CustomShowEvent", CustomShowEvent);
    reader.ReadRef("TutorialPopupCloseEvent", TutorialPopupCloseEvent);
}

} // namespace game
