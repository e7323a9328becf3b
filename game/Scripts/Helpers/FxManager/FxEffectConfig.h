#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

#include <string>
#include <vector>

namespace engine {
class AssetReader;
}

namespace game {

// One particle system of an effect template.
struct FxSystemConfig {
    std::string name = "Particles";
    engine::Vector3 localPosition;
    engine::Vector3 localEulerAngles;
    engine::ParticleSystemSettings settings;
    // Whether a spawn's colour gradient recolours this system.
    bool adjustableColor = false;
    // The material tint ("_BaseColor").
    engine::Color tint = engine::Color::white();

    void Deserialize(const engine::AssetReader& reader);
};

// The tuning of an effect template "Fx/<name>": its particle systems, the first at the root and
// the others as its children. An interface effect ("ui": true) has one interface system.
//   {"$type": "FxEffectConfig", "ui": false, "systems": [{"name": "Sparks", "settings": {...}}]}
class FxEffectConfig : public engine::Asset {
public:
    bool ui = false;
    std::vector<FxSystemConfig> systems;

    void Deserialize(const engine::AssetReader& reader) override;
};

// Registers the effect templates "Fx/<member>" for every FxEnum member but None (each built from
// the configuration asset of the same path) and the manager template "Fx/FXManager".
void RegisterEffectPrefabs();

} // namespace game
