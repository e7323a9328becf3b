/*
 * Turns effect configuration assets into prefabs that the manager can copy. RegisterEffectPrefabs
 * ties each effect name to BuildEffect, which loads the configuration when a copy is built and
 * assembles either one interface system or a tree of engine systems. The Particle component it
 * puts on the root is what FXManager looks for after instantiating. BuildManager makes the manager
 * itself and fills the fields its Start depends on.
 */
#include "game/Scripts/Helpers/FxManager/FxEffectConfig.h"

#include "game/Scripts/Helpers/FxManager/EngineParticleFX.h"
#include "game/Scripts/Helpers/FxManager/FXManager.h"
#include "game/Scripts/Helpers/FxManager/FxEnum.h"
#include "game/Scripts/Helpers/FxManager/FxSettings.h"
#include "game/Scripts/Helpers/FxManager/UiParticleFX.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/UiParticleSystem.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/CanvasParticleSystem.h"

#include <memory>

namespace game {

void FxSystemConfig::Deserialize(const engine::AssetReader& reader) {
    reader.Read("name", name);
    reader.Read("localPosition", localPosition);
    reader.Read("localEulerAngles", localEulerAngles);
    reader.Read("settings", settings);
    reader.Read("adjustableColor", adjustableColor);
    engine::ReadColor(reader, "tint", tint);
}

void FxEffectConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("ui", ui);
    reader.Read("systems", systems);
    // BuildEffect takes the first system without checking, so an empty list has to fail here. An
    // earlier read failure is left as the reported one.
    if (!reader.Failed() && systems.empty()) reader.Fail("systems", "needs at least one particle system");
}

// The effects manager's builder: it wires the manager's fields as its friend.
struct FxEffectPrefabs {
    static engine::GameObject* BuildManager(engine::Transform* parent);
};

namespace {

// Poses the object, then adds and configures its system. A material is made only for a tint other
// than white, and each tinted system gets its own, so tints do not affect one another.
template <typename System>
System* AddSystem(engine::GameObject* object, const FxSystemConfig& config) {
    object->transform()->SetLocalPosition(config.localPosition);
    object->transform()->SetLocalEulerAngles(config.localEulerAngles);
    auto* system = object->AddComponent<System>();
    system->SetSettings(config.settings);
    if (config.tint != engine::Color::white()) {
        auto material = std::make_shared<engine::Material>("Particles");
        material->SetColor("_BaseColor", config.tint);
        system->SetMaterial(std::move(material));
    }
    return system;
}

engine::GameObject* BuildEffect(const std::string& prefab, engine::Transform* parent) {
    const std::size_t slash = prefab.find_last_of('/');
    const std::string name = slash == std::string::npos ? prefab : prefab.substr(slash + 1);
    auto* config = engine::AssetRegistry::Load<FxEffectConfig>(prefab);
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    if (!config) {
        engine::Log::Error("[FxEffectConfig] The effect '{}' has no configuration; it stays empty", prefab);
        // The bare root holds no Particle, so FXManager's CreateInstance destroys it and returns
        // null, and nothing is spawned.
        return root;
    }
    // Only the first configured system is used for an interface effect; further entries are
    // ignored.
    if (config->ui) {
        // Canvas-aware: the flying coins may start at and fly to interface rectangles.
        auto* system = AddSystem<engine::CanvasParticleSystem>(root, config->systems.front());
        root->AddComponent<UiParticleFX>()->SetParticleFX(system);
        return root;
    }
    auto* fx = root->AddComponent<EngineParticleFX>();
    for (std::size_t i = 0; i < config->systems.size(); ++i) {
        const FxSystemConfig& systemConfig = config->systems[i];
        // The first system sits on the root itself, the others on children named by their
        // configuration. Three entries make one root with two children.
        engine::GameObject* object = i == 0 ? root : engine::GameObject::Create(systemConfig.name, root->transform());
        auto* system = AddSystem<engine::ParticleSystem>(object, systemConfig);
        // The effect component was added before any system existed, so the main system is handed
        // over here instead of relying on the lookup in Awake.
        if (i == 0) fx->SetEngineParticle(system);
        if (systemConfig.adjustableColor) fx->ParticlesWithAdjustableColor().push_back(system);
    }
    return root;
}

} // namespace

// The settings and the interface layer must be set before the manager starts, because Start builds
// the pools from the settings. If they fail to load, Start logs an error and makes no pools.
engine::GameObject* FxEffectPrefabs::BuildManager(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("FXManager", parent);
    engine::GameObject* canvas = engine::GameObject::Create("UiFxCanvas", root->transform());
    auto* manager = root->AddComponent<FXManager>();
    manager->_fxSettings = engine::AssetRegistry::Load<FxSettings>(FxSettings::DefaultPath);
    manager->_uiPooL = canvas->transform();
    return root;
}

void RegisterEffectPrefabs() {
    for (const auto& entry : EnumNames(FxEnum{}).entries) {
        if (entry.name == FXManager::NoneFxEnum) continue;
        const std::string prefab = "Fx/" + entry.name;
        // The path is captured by value because the builder is called long after this loop's
        // string is gone. For HitVFX both the prefab and its configuration are found under
        // "Fx/HitVFX".
        engine::Prefab::Register(prefab, [prefab](engine::Transform* parent) { return BuildEffect(prefab, parent); });
    }
    engine::Prefab::Register(FXManager::FXManagerPath, &FxEffectPrefabs::BuildManager);
}

} // namespace game
