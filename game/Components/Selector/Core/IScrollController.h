#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace game {

class BaseScrollItem;

// What a carousel offers to the code that drives it.
class IScrollController {
public:
    virtual ~IScrollController() = default;

    // Factor on drag movement.
    virtual float Sensitivity() const = 0;
    virtual void SetSensitivity(float value) = 0;
    // Velocity factor per frame after release (0..1).
    virtual float Damping() const = 0;
    virtual void SetDamping(float value) = 0;
    // True when the drag axis is y, false for x.
    virtual bool IsVerticalScroll() const = 0;
    virtual void SetIsVerticalScroll(bool value) = 0;
    // The items in order of rising scroll value (handles: an item may have been destroyed since).
    virtual const std::vector<engine::Ref<BaseScrollItem>>& ScrollItems() const = 0;
    // Appends an item unless it is null or already listed.
    virtual void AddScrollItem(BaseScrollItem* item) = 0;
    // Takes an item out of the list.
    virtual void RemoveScrollItem(BaseScrollItem* item) = 0;
    // Rebuilds the list from the active items under the item container.
    virtual void RefreshScrollItems() = 0;
};

} // namespace game
