/*
 * Builds the scene's off-screen pointer from a settings asset. RegisterOnScreenPointer makes the
 * asset types known and has to run before the settings are loaded. AddOnScreenPointerToGameScene
 * then puts the installer on the scene context and creates a canvas, a container and an arrow,
 * whose OnScreenPointer takes its values from the settings.
 */
#include "game/Components/OnScreenPointer/OnScreenPointerSetup.h"

#include "game/Components/OnScreenPointer/OnScreenPointer.h"
#include "game/Components/OnScreenPointer/OnScreenPointerInstaller.h"
#include "game/Components/OnScreenPointer/PointerArrowGraphic.h"
#include "game/Components/OnScreenPointer/TargetGetter.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/di/MonoInstaller.h"
#include "engine/log/Log.h"
#include "engine/ui/UiBuilder.h"

namespace game {

namespace {

constexpr const char* SETTINGS_PATH = "Gameplay/OnScreenPointer/OnScreenPointer";

// Runs the pointer's installer asset from the scene context.
class OnScreenPointerInstallerHost : public engine::MonoInstaller {
public:
    OnScreenPointerInstaller* installer = nullptr;

    void InstallBindings(engine::DiContainer& container) override {
        // Settings that name no installer leave this null, and then nothing is bound.
        if (installer) installer->InstallBindings(container);
    }
};

} // namespace

void OnScreenPointerSettings::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("installer", installer);
    reader.Read("checkInterval", checkInterval);
    reader.Read("visibilityOffset", visibilityOffset);
    reader.Read("pointerDistanceFromEdge", pointerDistanceFromEdge);
    reader.Read("rotateTowardsTarget", rotateTowardsTarget);
    reader.Read("referenceResolution", referenceResolution);
    reader.Read("sortingOrder", sortingOrder);
    reader.Read("arrowSize", arrowSize);
    reader.Read("arrowColor", arrowColor);
    // Zero passes: the pointer then looks for a target on every tick.
    if (checkInterval < 0.0f) reader.Fail("checkInterval", "must not be negative");
}

void RegisterOnScreenPointer() {
    engine::AssetRegistry::RegisterType<TargetGetter>("TargetGetter");
    engine::AssetRegistry::RegisterType<OnScreenPointerInstaller>("OnScreenPointerInstaller");
    engine::AssetRegistry::RegisterType<OnScreenPointerSettings>("OnScreenPointerSettings");
}

// Each early return comes before the first change to the scene, so a null result leaves the scene
// context as it was.
OnScreenPointer* AddOnScreenPointerToGameScene(engine::GameObject* sceneContext) {
    if (!sceneContext) return nullptr;
    if (!engine::AssetRegistry::Exists(SETTINGS_PATH)) {
        engine::Log::Error("[OnScreenPointerSetup] The asset '{0}' is missing; the scene has no off-screen pointer", SETTINGS_PATH);
        return nullptr;
    }
    const auto* settings = engine::AssetRegistry::Load<OnScreenPointerSettings>(SETTINGS_PATH);
    if (!settings) return nullptr;
    // The host has to be in place before the context runs its installers. Otherwise IGetTarget is
    // not bound by it, and the pointer, for which the target source is optional, starts without
    // one and shows no arrow.
    sceneContext->AddComponent<OnScreenPointerInstallerHost>()->installer = settings->installer;

    engine::UiBuilder canvas = engine::UiBuilder::MakeCanvas("OnScreenPointerCanvas", settings->referenceResolution, settings->sortingOrder);
    // Stretching makes the container as large as the canvas, so the border that PlacePointer
    // insets is the edge of the screen.
    engine::UiBuilder container = canvas.Child("PointerContainer").Stretch();
    engine::UiBuilder arrow = container.Child("Pointer").Size(settings->arrowSize.x, settings->arrowSize.y);
    auto* graphic = arrow.Add<PointerArrowGraphic>();
    graphic->SetColor(settings->arrowColor);
    // As a raycast target the arrow would catch touches meant for the interface beneath it.
    graphic->SetRaycastTarget(false);
    auto* pointer = arrow.Add<OnScreenPointer>();
    pointer->checkInterval = settings->checkInterval;
    pointer->visibilityOffset = settings->visibilityOffset;
    pointer->pointerDistanceFromEdge = settings->pointerDistanceFromEdge;
    pointer->rotateTowardsTarget = settings->rotateTowardsTarget;
    // Start leaves the pointer idle without this rectangle, so it has to be set before Start runs.
    // The movable, rotatable and visual references stay empty on purpose: Start fills them with
    // the arrow's own object.
    pointer->pointerContainer = container.rect();
    return pointer;
}

} // namespace game
