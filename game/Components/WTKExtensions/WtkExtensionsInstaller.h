#pragma once

#include "engine/assets/Asset.h"
#include "engine/di/Installer.h"

#include <string_view>

namespace engine {
class GameObject;
}

namespace game::Components::WTKExtensions {

class BrightListener;
class DisableAdsController;
class LessAdsController;
class SubscriptionListener;

// Binds the toolkit extensions, each to all its interfaces and itself as one instance, so that the
// container injects them when its context starts and disposes them when it ends, and the reporter
// that carries the subscription reports of the game's screens to the toolkit. Fields:
// "brightListener", "lessAdsController", "disableAdsController", "subscriptionListener".
class WtkExtensionsInstaller : public engine::Asset, public engine::Installer {
public:
    static constexpr std::string_view DEFAULT_PATH = "Components/WTKExtensions/WtkExtensionsInstaller";

    BrightListener* brightListener = nullptr;
    LessAdsController* lessAdsController = nullptr;
    DisableAdsController* disableAdsController = nullptr;
    SubscriptionListener* subscriptionListener = nullptr;

    void Deserialize(const engine::AssetReader& reader) override;
    void InstallBindings(engine::DiContainer& container) override;
};

// Registers the extension asset types.
void RegisterWtkExtensions();
// Puts the shipped extensions installer on the project context's object, which starts before the
// toolkit raises Initialized.
void AddWtkExtensionsToProjectContext(engine::GameObject* projectContext);

} // namespace game::Components::WTKExtensions
