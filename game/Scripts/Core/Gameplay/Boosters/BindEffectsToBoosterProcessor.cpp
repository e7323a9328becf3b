/*
 * Turns the processor's activation and deactivation events into particle playback. Awake looks the
 * processor up, Start subscribes to both events, and SetPlaying then starts or stops the matching
 * effects. Adding time to a running booster raises no activation event, so its effects carry on
 * without a restart.
 */
#include "game/Scripts/Core/Gameplay/Boosters/BindEffectsToBoosterProcessor.h"

#include "game/Scripts/Core/Gameplay/Boosters/BoostersProcessor.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void BindEffectsToBoosterProcessor::Awake() {
    _boostersProcessor = gameObject()->GetComponent<BoostersProcessor>();
    // A second handle to the same component: OnDestroy asks it whether the processor still exists
    // before using the raw pointer.
    _processorRef = _boostersProcessor;
    if (!_boostersProcessor) engine::Log::Error("[BindEffectsToBoosterProcessor] No BoostersProcessor on {0}", gameObject()->name());
}

void BindEffectsToBoosterProcessor::Start() {
    // A non-zero token means the handlers are in place, so a repeated call does not subscribe them
    // twice.
    if (!_boostersProcessor || _activatedToken != 0) return;
    _activatedToken = _boostersProcessor->OnBoosterActivated.Subscribe([this](BoosterType type) { SetPlaying(type, true); });
    _deactivatedToken = _boostersProcessor->OnBoosterDeactivated.Subscribe([this](BoosterType type) { SetPlaying(type, false); });
}

void BindEffectsToBoosterProcessor::OnDestroy() {
    // The processor is a sibling: it may already be gone when the object is torn down.
    if (!_processorRef.IsAlive()) return;
    _boostersProcessor->OnBoosterActivated.Unsubscribe(_activatedToken);
    _boostersProcessor->OnBoosterDeactivated.Unsubscribe(_deactivatedToken);
    _activatedToken = 0;
    _deactivatedToken = 0;
}

void BindEffectsToBoosterProcessor::SetPlaying(BoosterType type, bool playing) {
    for (const BoosterEffect& entry : boosterEffects) {
        if (entry.boosterType != type) continue;
        for (engine::ParticleSystem* effect : entry.effect) {
            if (!effect) continue;
            if (playing) effect->Play(true);
            else effect->Stop(true);
        }
        return;
    }
}

} // namespace game
