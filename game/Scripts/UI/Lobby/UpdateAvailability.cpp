/*
 * Hides or shows its object through its scale on each enabling: with a minimum of 3, a counter of
 * 2 gives scale 0 and 3 gives the scale Awake kept; without a counter it is shown.
 */
#include "game/Scripts/UI/Lobby/UpdateAvailability.h"

#include "engine/core/Transform.h"
#include "engine/signals/Variable.h"

namespace game {

void UpdateAvailability::Awake() { _initialScale = transform()->localScale().x; }

void UpdateAvailability::OnEnable() {
    const bool locked = rawRoundCounter && rawRoundCounter->Value() < minRoundCounter;
    const float scale = locked ? 0.0f : _initialScale;
    transform()->SetLocalScale({scale, scale, scale});
}

} // namespace game
