#pragma once

#include "engine/ui/Shadow.h"

namespace engine {

// Draws four copies of its object's graphic behind it, moved by ±effectDistance on both axes, so
// the graphic gets an outline in effectColor.
class Outline : public Shadow {
public:
    void ModifyMesh(std::vector<UiVertex>& quads) override;
};

} // namespace engine
