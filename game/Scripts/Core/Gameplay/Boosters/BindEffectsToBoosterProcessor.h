#pragma once

#include "game/Scripts/Core/Gameplay/Boosters/BoosterType.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

namespace engine {
class ParticleSystem;
}

namespace game {

class BoostersProcessor;

// The particle systems that show one booster while it runs.
struct BoosterEffect {
    BoosterType boosterType = BoosterType::Unknown;
    std::vector<engine::ParticleSystem*> effect;
};

// Plays the effects of a booster (with their children) while it runs on the BoostersProcessor of
// its own object: the first entry of the booster's type plays on activation and stops on
// deactivation.
class BindEffectsToBoosterProcessor : public engine::Component {
public:
    std::vector<BoosterEffect> boosterEffects;

    BoostersProcessor* Processor() const { return _boostersProcessor; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void SetPlaying(BoosterType type, bool playing);

    BoostersProcessor* _boostersProcessor = nullptr;
    engine::Ref<BoostersProcessor> _processorRef;
    std::uint64_t _activatedToken = 0;
    std::uint64_t _deactivatedToken = 0;
};

} // namespace game
