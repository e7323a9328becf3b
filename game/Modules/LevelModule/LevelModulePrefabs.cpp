/*
 * Builds the level module's two prefabs in code and reads the configuration assets that feed them.
 * A builder loads its configuration, creates the root object, adds the component and then fills in
 * its fields, so the component gets its references without looking them up. A missing
 * configuration does not stop either builder: the loading screen uses default values with a
 * warning, and the controller is left with empty references. The returned root belongs under the
 * parent passed in.
 */
#include "game/Components/GameLoop/Events/LevelStartedEvent.h"
#include "game/Components/UI/ScreenTheme.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Modules/LevelModule/LoadingScreen.h"
#include "game/Modules/LevelModule/LoadingScreenConfig.h"
#include "game/Modules/UIModule/Scripts/Popups/ModalInput.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenImage.h"
#include "engine/scene/Prefab.h"
#include "engine/signals/Variable.h"
#include "engine/ui/UiBuilder.h"

#include <memory>

namespace game {

void LoadingScreenConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    // The key strings are the field names in the asset's data, so renaming a member here does not
    // call for a new key, but changing a key does call for new data.
    reader.ReadRef("loadingState", loadingState);
    reader.Read("fadeDuration", fadeDuration);
    reader.Read("backgroundColor", backgroundColor);
    reader.Read("fadeColor", fadeColor);
}

void LevelControllerConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("currentLevelIndex", currentLevelIndex);
    reader.ReadRef("mainMenuState", mainMenuState);
    reader.ReadRef("levelState", levelState);
    reader.ReadRef("bossLevelState", bossLevelState);
    reader.ReadRef("levelStartedEvent", levelStartedEvent);
}

namespace {

constexpr const char* LOADING_SCREEN_CONFIG = "Infrastructure/LoadingScreenConfig";
constexpr int LOADING_SORT_ORDER = 1000;
// Above every canvas of the game and the toolkit.
constexpr int LOADING_BLOCKER_SORTING_ORDER = 32500;

// Creates a child object holding one coloured screen image, and returns the image so that the
// caller can go on setting it up.
engine::ScreenImage* AddImage(engine::GameObject* parent, const char* name, int sortOrder, const engine::Color& color) {
    engine::GameObject* object = engine::GameObject::Create(name, parent->transform());
    auto* image = object->AddComponent<engine::ScreenImage>();
    image->SetColor(color);
    image->SetSortOrder(sortOrder);
    return image;
}

} // namespace

// The level module's prefab builders, which wire the components' fields.
struct LevelModulePrefabs {
    static engine::GameObject* BuildLoadingScreen(engine::Transform* parent);
    // A member of this struct rather than a free function, because LevelController names the
    // struct as its friend and the builder writes the private _currentLevelIndex.
    static engine::GameObject* BuildLevelController(engine::Transform* parent);
};

engine::GameObject* LevelModulePrefabs::BuildLoadingScreen(engine::Transform* parent) {
    // Static, so the pointer taken to it below stays valid; it holds the values the class's own
    // initialisers give.
    static const LoadingScreenConfig DEFAULTS;
    auto* loaded = engine::Resources::Load<LoadingScreenConfig>(LOADING_SCREEN_CONFIG);
    if (!loaded) {
        engine::Log::Warning("[LoadingScreen] No loading screen configuration (Resources/{0}); the screen fades in {1} s in its "
                             "built-in colours and enters no loading state",
                             LOADING_SCREEN_CONFIG, DEFAULTS.fadeDuration);
    }
    const LoadingScreenConfig* config = loaded ? loaded : &DEFAULTS;
    engine::GameObject* root = engine::GameObject::Create("LoadingScreen", parent);
    engine::ScreenImage* background = AddImage(root, "Background", LOADING_SORT_ORDER, config->backgroundColor);
    // One order above the background, 1001 against 1000, so that the fade lies over it.
    engine::ScreenImage* fade = AddImage(root, "Fade", LOADING_SORT_ORDER + 1, config->fadeColor);
    // Each built screen gets a new material, so changes to this fade do not reach another image
    // through a shared one.
    auto material = std::make_shared<engine::Material>();
    material->SetShaderName(engine::ScreenImage::LOADING_FADE_SHADER);
    fade->SetMaterial(material);
    auto* screen = root->AddComponent<LoadingScreen>();
    // While the screen covers the game nothing under it takes a click or a key.
    engine::UiBuilder blocker = engine::UiBuilder::MakeCanvas("InputBlocker", ScreenTheme::REFERENCE_RESOLUTION, LOADING_BLOCKER_SORTING_ORDER);
    // The canvas is made without a parent, so it is attached here to belong to the loading
    // screen's own tree.
    blocker.object()->transform()->SetParent(root->transform(), false);
    blocker.Add<ModalInput>();
    // The panel has zero alpha, so it is invisible, yet as a stretched raycast target it still
    // catches clicks over the whole canvas.
    blocker.Panel("Blocker", nullptr, {0.0f, 0.0f, 0.0f, 0.0f}).Stretch().RaycastTarget(true);
    // Starts switched off, or input would be blocked as soon as the prefab is built. The screen
    // receives the object below so that it can be switched later.
    blocker.object()->SetActive(false);
    screen->inputBlocker = blocker.object();
    screen->BackgroundImage = background;
    screen->FadeImage = fade;
    // Both fields take the same state, which comes from the defaults when no configuration was
    // found.
    screen->_loadingState = config->loadingState;
    screen->LoadingState = config->loadingState;
    screen->FadeDuration = config->fadeDuration;
    return root;
}

engine::GameObject* LevelModulePrefabs::BuildLevelController(engine::Transform* parent) {
    auto* config = engine::Resources::Load<LevelControllerConfig>("Infrastructure/LevelControllerConfig");
    engine::GameObject* root = engine::GameObject::Create("LevelController", parent);
    auto* controller = root->AddComponent<LevelController>();
    // Without a configuration the pointers stay null, which LevelController checks for: scenes
    // still load, but no state is entered, the current level counts as 0 and no start event ends
    // the asset watch.
    if (config) {
        controller->_currentLevelIndex = config->currentLevelIndex;
        controller->mainMenuState = config->mainMenuState;
        controller->levelState = config->levelState;
        controller->bossLevelState = config->bossLevelState;
        controller->levelStartedEvent = config->levelStartedEvent;
    }
    return root;
}

void RegisterLevelModulePrefabs() {
    engine::Prefab::Register("Infrastructure/LoadingScreen", &LevelModulePrefabs::BuildLoadingScreen);
    // Uses the controller's own path constant, the same one InitializeModule binds from, so the
    // two cannot drift apart.
    engine::Prefab::Register(LevelController::LevelControllerPath, &LevelModulePrefabs::BuildLevelController);
}

} // namespace game
