#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips its children to its rectangle with a scissor over the rectangle's screen bounds (no
// graphic needed); children wholly outside are not drawn at all, and the pointer misses the parts
// of children outside it. Masks nest: a child inside two masks is clipped to both.
class RectMask2D : public UIBehaviour {};

} // namespace engine
