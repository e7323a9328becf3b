#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips its children to its rectangle (a scissor over the rectangle's screen bounds). The graphic
// on the same object is drawn only when showMaskGraphic is set; it still catches the pointer.
class Mask : public UIBehaviour {
public:
    bool showMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool value);

private:
    bool _showMaskGraphic = true;
};

} // namespace engine
