#pragma once

#include "game/AmazonFireTvHelper/Input/InputSet.h"

#include <memory>

namespace game {

// The one InputSet of an owner that may be initialised more than once (a steering source, a
// listener): the set is made at the first Ensure and the same set is enabled and handed back at
// every later one, so re-initialising never builds a second set.
class InputSetOwner {
public:
    // The owner's set, enabled: made on the first call, the same one afterwards. Null (logged)
    // when the set cannot be built; a later call tries again.
    InputSet* Ensure();
    // The set made so far, or null.
    InputSet* get() const { return _set.get(); }

private:
    std::unique_ptr<InputSet> _set;
};

} // namespace game
