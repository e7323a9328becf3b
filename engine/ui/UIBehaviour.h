#pragma once

#include "engine/core/Component.h"

namespace engine {

class Canvas;
class RectTransform;

// The base of the interface components: it tells its canvas when it is switched on or off, so the
// canvas rebuilds what it draws and hits. Overrides of OnEnable and OnDisable call the base.
class UIBehaviour : public Component {
public:
    // The object's RectTransform, or null when the object was made with a plain Transform.
    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) the object, or null.
    Canvas* canvas() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }
    // Asks the root canvas to walk its tree again at its next update.
    void NotifyCanvasChanged() const;
};

} // namespace engine
