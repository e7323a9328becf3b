#pragma once

#include "engine/core/Object.h"
#include "engine/signals/Signal.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Camera;
class Canvas;
class Text;
} // namespace engine

namespace game {

// Serves the links of a rich-text label: a click on a link whose id is a web address opens it, and
// any link clicked raises OnClicked.
class TextLinkHandler : public engine::UIBehaviour, public engine::IPointerClickHandler {
public:
    engine::Signal<> OnClicked;

    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    // Finds its label, its canvas and the canvas's camera (none for an overlay canvas).
    void Start() override;

private:
    engine::Ref<engine::Text> _linkText;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Camera> _camera;
};

} // namespace game
