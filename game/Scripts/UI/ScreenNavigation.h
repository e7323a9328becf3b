#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Keyboard and remote navigation of the game's screens.
class ScreenNavigation {
public:
    // Selects `object` (a screen's main control, once the screen is interactable) and makes it the
    // control that a navigation move selects when the selection is lost, so that the arrows and
    // Enter reach the screen's buttons at once. Nothing without an event system or object, or
    // while the event system is making a selection.
    static void PreferSelection(engine::GameObject* object);
};

} // namespace game
