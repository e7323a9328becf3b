#pragma once

#include <memory>

namespace engine {
class InputActionAsset;
class InputActionMap;
} // namespace engine

namespace game {

// The remote navigation's view of the action set "InputSet" from the resources: its maps
// "GamePlay" and "UI", both enabled. It shares the loaded set (and so its maps' state) with every
// other user of that resource.
class PlayerInputActions {
public:
    static constexpr const char* RESOURCE_NAME = "InputSet";

    // Loads the resource and finds the maps "Gameplay" and "UI" (names match without regard to
    // case) and enables both; null with an Error when the resource or a map is missing.
    static std::unique_ptr<PlayerInputActions> Create();

    // True while the set is still the loaded resource (it is not after the assets were cleared).
    bool IsCurrent() const;

    engine::InputActionAsset* asset = nullptr;
    engine::InputActionMap* gameplay = nullptr;
    engine::InputActionMap* ui = nullptr;
    // A map nothing sets: always null.
    engine::InputActionMap* tutorial = nullptr;

private:
    PlayerInputActions() = default;
};

} // namespace game
