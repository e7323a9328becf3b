#pragma once

#include "game/Scripts/Helpers/FxManager/FxEnum.h"
#include "game/Scripts/Helpers/FxManager/Particle.h"
#include "game/Scripts/Helpers/FxManager/PoolSystem.h"

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Transform;
class UiParticleSystem;
} // namespace engine

namespace game {

class EngineParticleFX;
class FxSettings;

// The scene's effects: spawns pooled effects by identifier, plays them and, after their
// duration of unscaled time, stops them and queues them again. At start it makes each effect's
// pooled copies under a container object named after the effect; an effect whose pool is empty
// is copied anew. One manager per scene: a second one removes its own object when it wakes.
class FXManager : public PoolSystem<Particle> {
public:
    static constexpr const char* NoneFxEnum = "None";
    static constexpr const char* FXManagerPath = "Fx/FXManager";
    // Effects that may play at once before the list of playing ones grows.
    static constexpr std::size_t PLAYING_RESERVE = 64;

    // The scene's manager; null (and the error "No FxManager Instance was created in scene") when
    // there is none.
    static FXManager* Instance();

    // Spawns the effect at a position with a uniform scale.
    void SpawnFX(FxEnum fx, const engine::Vector3& position, float scale);
    // Spawns the effect at a position and rotation with a uniform scale, its adjustable
    // sub-systems starting in the gradient's colours.
    void SpawnFX(FxEnum fx, const engine::Vector3& position, const engine::Quaternion& rotation, float scale,
                 const engine::Gradient& gradient);
    // Spawns the effect from one object to another (interface effects fly from `from` to `to`;
    // engine effects start at `from`).
    void SpawnFX(FxEnum fx, engine::Transform* from, engine::Transform* to);
    // Plays the effect and, after its duration of unscaled time, stops it, runs onEnd and queues it.
    void PlayFX(Particle* effect, FxEnum fx, std::function<void()> onEnd = nullptr);

    // The container of an effect's instances, or null.
    engine::Transform* ContainerOf(FxEnum fx) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return true; }

private:
    friend struct FxEffectPrefabs;
    friend struct FXManagerTestAccess;

    FxSettings* _fxSettings = nullptr;
    // The interface canvas under which interface effects play (a full-screen layer).
    engine::Transform* _uiPooL = nullptr;

    Particle* Spawn(FxEnum fx);
    void SetupFX(Particle* effect, engine::Transform* from, engine::Transform* to, const engine::Gradient* gradient);
    void SetupUiParticle(engine::UiParticleSystem& particle, engine::Transform* from, engine::Transform* to);
    void SetupEngineParticle(EngineParticleFX& effect, engine::Transform* from, const engine::Gradient* gradient);
    // The effect's pool key (its name), made once per effect.
    const std::string& KeyOf(FxEnum fx) const;

    // A playing effect waiting for its end, on unscaled time.
    struct Playing {
        engine::Ref<Particle> effect;
        FxEnum fx = FxEnum::None;
        double end = 0.0;
        std::function<void()> onEnd;
    };

    std::map<std::string, engine::Ref<engine::Transform>> _particleContainers;
    std::map<std::string, engine::Quaternion> _templateRotations;
    mutable std::vector<std::string> _keys;
    std::vector<Playing> _playing;
    std::vector<Playing> _ended;
};

} // namespace game
