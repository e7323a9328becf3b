#pragma once

#include "game/Modules/Tutorial/RelativePosition.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/signals/GameEvent.h"

#include <string>

namespace engine {
class AssetReader;
} // namespace engine

namespace game {

class TutorialPopupEvent;

// The text popup of a stage, placed Padding away from its origin element in RelativePosition. The
// origin is given directly (OriginPostion) or by a TutorialTarget id ("OriginPostion" in the data);
// without one the offset is taken from the popup's own anchor.
struct PopupStageAction {
    RelativePosition relativePosition = RelativePosition::Up;
    float Padding = 0.0f;
    std::string OriginId;
    engine::Ref<engine::Transform> OriginPostion;
    std::string PopupText;
    // When empty, the manager's default event is used.
    TutorialPopupEvent* CustomShowEvent = nullptr;
    engine::VoidEvent* TutorialPopupCloseEvent = nullptr;

    // The unit vector of the position times the padding.
    engine::Vector3 CalculateOffset() const;
    // The origin's world position, zero without one.
    engine::Vector3 OriginWorldPosition();
    // Raises the show event with the origin, the offset and the text.
    void ShowPopup();
    // Raises the close event.
    void HidePopup() const;
    void Deserialize(const engine::AssetReader& reader);
};

} // namespace game
