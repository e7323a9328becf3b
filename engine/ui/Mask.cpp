/*
 * Stores the graphic's visibility and notifies the canvas only on change.
 */
#include "engine/ui/Mask.h"

namespace engine {

void Mask::SetShowMaskGraphic(bool value) {
    if (value == _showMaskGraphic) return;
    _showMaskGraphic = value;
    NotifyCanvasChanged();
}

} // namespace engine
