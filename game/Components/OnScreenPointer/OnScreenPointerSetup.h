#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

class OnScreenPointer;
class OnScreenPointerInstaller;

// How the game scene's off-screen pointer looks and behaves.
//   {"$type": "OnScreenPointerSettings", "installer": {"$ref": ...}, "checkInterval": 0.5, ...}
class OnScreenPointerSettings : public engine::Asset {
public:
    OnScreenPointerInstaller* installer = nullptr;
    float checkInterval = 0.5f;
    float visibilityOffset = 0.1f;
    float pointerDistanceFromEdge = 50.0f;
    bool rotateTowardsTarget = true;
    // The pointer's canvas: scaled from this resolution, drawn above canvases of lower order.
    engine::Vector2 referenceResolution{1080.0f, 1920.0f};
    int sortingOrder = 5;
    engine::Vector2 arrowSize{64.0f, 64.0f};
    engine::Color arrowColor = engine::Color::white();

    void Deserialize(const engine::AssetReader& reader) override;
};

// Registers the pointer's asset types.
void RegisterOnScreenPointer();
// Gives the game scene its pointer: the installer on the scene context and a canvas of its own
// whose arrow points at the leading bot ("Gameplay/OnScreenPointer/OnScreenPointer"). Null
// (logged) when the settings are missing.
OnScreenPointer* AddOnScreenPointerToGameScene(engine::GameObject* sceneContext);

} // namespace game
