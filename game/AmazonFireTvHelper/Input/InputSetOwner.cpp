/*
 * Builds the set lazily and enables it again on every call.
 */
#include "game/AmazonFireTvHelper/Input/InputSetOwner.h"

namespace game {

InputSet* InputSetOwner::Ensure() {
    if (!_set) _set = InputSet::Create();
    if (_set) _set->Enable();
    return _set.get();
}

} // namespace game
