/*
 * Runs visual effects through a cycle of pool, setup, play and return. Start fills a queue per
 * effect; a SpawnFX call takes a waiting copy or makes one, places it and hands it to PlayFX,
 * which records when it ends. Update stops the ended effects, runs their callbacks and queues them
 * again. Queues, containers and remembered rotations are all keyed by the effect's enum name, so
 * an effect must be played under the same FxEnum value it was spawned with.
 */
#include "game/Scripts/Helpers/FxManager/FXManager.h"

#include "game/Components/Helpers/CameraHelper.h"
#include "game/Scripts/Helpers/FxManager/EngineParticleFX.h"
#include "game/Scripts/Helpers/FxManager/FxSettings.h"
#include "game/Scripts/Helpers/FxManager/UiParticleFX.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenImage.h"
#include "engine/render/UiParticleSystem.h"

#include <algorithm>
#include <vector>

namespace game {

namespace {

// Keys a gradient handed to an effect may have before its particle systems' gradients grow.
constexpr std::size_t GRADIENT_KEY_ROOM = 8;

// Made with room for the gradients it will be given, so that colouring a pooled effect on a later
// spawn allocates nothing.
void MakeGradientRoom(Particle* effect) {
    // Rebuilds both key lists with the same keys but more capacity: 2 colour keys get room for 8,
    // while 12 get room for 12. Effects of other kinds are left alone.
    auto* engineFx = dynamic_cast<EngineParticleFX*>(effect);
    if (!engineFx) return;
    for (engine::ParticleSystem* system : engineFx->ParticlesWithAdjustableColor()) {
        if (!system) continue;
        engine::Gradient& gradient = system->settings().startColorGradient;
        std::vector<engine::GradientColorKey> colors;
        colors.reserve(std::max(GRADIENT_KEY_ROOM, gradient.colorKeys().size()));
        colors.assign(gradient.colorKeys().begin(), gradient.colorKeys().end());
        std::vector<engine::GradientAlphaKey> alphas;
        alphas.reserve(std::max(GRADIENT_KEY_ROOM, gradient.alphaKeys().size()));
        alphas.assign(gradient.alphaKeys().begin(), gradient.alphaKeys().end());
        gradient.SetKeys(std::move(colors), std::move(alphas));
    }
}

} // namespace

namespace {

engine::Ref<FXManager>& TheInstance() {
    static engine::Ref<FXManager> instance;
    return instance;
}

// The part after the last slash: "Fx/HitVFX" gives "HitVFX", and a name without a slash comes back
// whole.
std::string TemplateName(const std::string& prefab) {
    const std::size_t slash = prefab.find_last_of('/');
    return slash == std::string::npos ? prefab : prefab.substr(slash + 1);
}

// Tells the two coordinate spaces apart: an object with a ScreenImage is placed on the screen,
// anything else, null included, counts as a world object.
bool IsOverlayRect(const engine::Transform* object) {
    return object && object->gameObject()->GetComponent<engine::ScreenImage>() != nullptr;
}

} // namespace

FXManager* FXManager::Instance() {
    FXManager* instance = TheInstance().Get();
    if (!instance) engine::Log::Error("No FxManager Instance was created in scene");
    return instance;
}

void FXManager::Awake() {
    FXManager* live = TheInstance().Get();
    // The first live manager keeps the slot. A later one must return before the assignment below,
    // or it would replace the manager it yields to.
    if (live && live != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    TheInstance() = engine::Ref<FXManager>(this);
}

void FXManager::OnDestroy() {
    // Only the registered manager empties the slot; a duplicate being destroyed must not
    // unregister the live one.
    if (TheInstance().Get() == this) TheInstance() = engine::Ref<FXManager>();
}

void FXManager::Start() {
    _playing.reserve(PLAYING_RESERVE);
    _ended.reserve(PLAYING_RESERVE);
    if (!_fxSettings) {
        engine::Log::Error("[FXManager] No FxSettings; no effect can be spawned");
        return;
    }
    for (std::size_t i = 0; i < _fxSettings->fxDatas.size(); ++i) {
        const FxData& data = _fxSettings->fxDatas[i];
        // Position in the settings decides the effect, and None has no entry: entry 0 is EatingVFX
        // (1), entry 1 is HitVFX (2).
        const std::string& key = KeyOf(static_cast<FxEnum>(i + 1));
        engine::GameObject* container = engine::GameObject::Create(TemplateName(data.template_.name), transform());
        for (int n = 0; n < data.pooledByDefaultCount; ++n) {
            Particle* copy = CreateInstance(data.template_.name);
            // A template that fails once is not tried again for its remaining copies; its
            // container is still registered below.
            if (!copy) break;
            MakeGradientRoom(copy);
            // emplace keeps the first rotation stored for the key. It is read here, before a spawn
            // can turn the copy.
            _templateRotations.emplace(key, copy->transform()->rotation());
            copy->SetPlayOnCreate(false);
            // Waiting copies stay active, so one that had started by itself would otherwise be
            // seen playing from the pool.
            copy->Stop();
            copy->transform()->SetParent(container->transform(), true);
            ReturnInstanceToPool(key, copy);
        }
        _particleContainers[key] = engine::Ref<engine::Transform>(container->transform());
    }
}

engine::Transform* FXManager::ContainerOf(FxEnum fx) const {
    const auto found = _particleContainers.find(KeyOf(fx));
    return found == _particleContainers.end() ? nullptr : found->second.Get();
}

const std::string& FXManager::KeyOf(FxEnum fx) const {
    const auto index = static_cast<std::size_t>(fx);
    // Names are added up to the requested index, so asking for HitVFX (2) first creates the keys
    // for 0, 1 and 2. The returned reference holds until a larger index makes the vector grow, so
    // do not keep it across calls for other effects.
    if (index >= _keys.size()) {
        _keys.reserve(index + 1);
        for (std::size_t i = _keys.size(); i <= index; ++i) _keys.push_back(EnumName(static_cast<FxEnum>(i)));
    }
    return _keys[index];
}

// Prefers a waiting copy and creates one only when the queue is empty. The result is not playing
// under the manager yet: the caller still has to set it up and pass it to PlayFX, which is what
// later brings it back to the pool.
Particle* FXManager::Spawn(FxEnum fx) {
    const std::string& key = KeyOf(fx);
    Particle* effect = GetIntanceFromPool(key);
    if (!effect) {
        // Undoes the offset of one used in Start: HitVFX (2) reads entry 1. None gives -1 and is
        // rejected with the values beyond the end of the list.
        const int index = static_cast<int>(fx) - 1;
        if (!_fxSettings || index < 0 || index >= static_cast<int>(_fxSettings->fxDatas.size())) {
            engine::Log::Error("[FXManager] No effect is set up for {}", key);
            return nullptr;
        }
        effect = CreateInstance(_fxSettings->fxDatas[static_cast<std::size_t>(index)].template_.name);
        if (!effect) return nullptr;
        MakeGradientRoom(effect);
        _templateRotations.emplace(key, effect->transform()->rotation());
        effect->transform()->SetParent(ContainerOf(fx), true);
    } else if (const auto rotation = _templateRotations.find(key); rotation != _templateRotations.end()) {
        // An earlier spawn may have turned this copy, so it gets the template's rotation back; a
        // new copy still has it.
        effect->transform()->SetRotation(rotation->second);
    }
    effect->SetPlayOnCreate(false);
    return effect;
}

void FXManager::SpawnFX(FxEnum fx, const engine::Vector3& position, float scale) {
    if (fx == FxEnum::None) return;
    Particle* effect = Spawn(fx);
    if (!effect) return;
    // With no objects and no gradient this matters only to interface effects, which still need
    // their parent and screen rectangle. The position is set afterwards so that it is applied
    // under the final parent.
    SetupFX(effect, nullptr, nullptr, nullptr);
    effect->transform()->SetPosition(position);
    effect->transform()->SetLocalScale(engine::Vector3::one() * scale);
    PlayFX(effect, fx);
}

void FXManager::SpawnFX(FxEnum fx, const engine::Vector3& position, const engine::Quaternion& rotation, float scale,
                        const engine::Gradient& gradient) {
    if (fx == FxEnum::None) return;
    Particle* effect = Spawn(fx);
    if (!effect) return;
    SetupFX(effect, nullptr, nullptr, &gradient);
    effect->transform()->SetPosition(position);
    // Replaces the template rotation that Spawn restored.
    effect->transform()->SetRotation(rotation);
    effect->transform()->SetLocalScale(engine::Vector3::one() * scale);
    PlayFX(effect, fx);
}

void FXManager::SpawnFX(FxEnum fx, engine::Transform* from, engine::Transform* to) {
    if (fx == FxEnum::None) return;
    Particle* effect = Spawn(fx);
    if (!effect) return;
    SetupFX(effect, from, to, nullptr);
    PlayFX(effect, fx);
}

// Chooses the setup by the effect's real type. The gradient reaches only engine effects and the
// target only interface effects; the other kind ignores them.
void FXManager::SetupFX(Particle* effect, engine::Transform* from, engine::Transform* to, const engine::Gradient* gradient) {
    if (!effect) return;
    if (auto* ui = dynamic_cast<UiParticleFX*>(effect)) {
        if (ui->ParticleFX()) SetupUiParticle(*ui->ParticleFX(), from, to);
    } else if (auto* engineFx = dynamic_cast<EngineParticleFX*>(effect)) {
        SetupEngineParticle(*engineFx, from, gradient);
    }
}

void FXManager::SetupUiParticle(engine::UiParticleSystem& particle, engine::Transform* from, engine::Transform* to) {
    // Interface effects stay under the interface layer after their first use.
    if (_uiPooL) particle.transform()->SetParent(_uiPooL, true);
    particle.SetRect(engine::ScreenRect::FullScreen());
    if (from) {
        if (particle.emitterConstraintEnabled()) particle.SetEmitter(from);
        // An overlay rectangle is already a screen point; a world object is seen by the main camera.
        engine::Vector3 p = from->position();
        if (IsOverlayRect(from)) {
            p = engine::UiParticleSystem::ScreenPointOf(*from);
        } else if (engine::Camera* camera = CameraHelper::MainCamera()) {
            p = camera->WorldToScreenPoint(p);
            // The projected point carries a depth from the camera, which has no use on the flat
            // interface layer.
            p.z = 0.0f;
        }
        particle.transform()->SetPosition(p);
    }
    if (to) {
        // The space follows the kind of target: local for an overlay rectangle, world for an
        // object in the scene. It is chosen even when the attractor is off.
        particle.settings().simulationSpace =
            IsOverlayRect(to) ? engine::ParticleSimulationSpace::Local : engine::ParticleSimulationSpace::World;
        if (particle.attractorEnabled()) particle.SetAttractorTarget(to);
    }
}

void FXManager::SetupEngineParticle(EngineParticleFX& effect, engine::Transform* from, const engine::Gradient* gradient) {
    if (gradient) {
        for (engine::ParticleSystem* system : effect.ParticlesWithAdjustableColor()) {
            if (!system) continue;
            system->settings().startColorMode = engine::ParticleStartColorMode::Gradient;
            system->settings().startColorGradient = *gradient;
        }
    }
    if (from) {
        engine::Vector3 p = from->position();
        if (IsOverlayRect(from)) {
            p = engine::UiParticleSystem::ScreenPointOf(*from);
            // The reverse of the interface case: an engine effect lives in the world, so a
            // rectangle's screen point is projected back through the main camera.
            if (engine::Camera* camera = CameraHelper::MainCamera()) p = camera->ScreenToWorldPoint(p);
        }
        effect.transform()->SetPosition(p);
    }
}

void FXManager::PlayFX(Particle* effect, FxEnum fx, std::function<void()> onEnd) {
    if (!effect) return;
    effect->Play();
    // The end is fixed at the moment of playing: started at 10.0 with a duration of 1.5, the
    // effect ends at 11.5. A duration of 0 ends it at the next Update that looks at the list.
    _playing.push_back({engine::Ref<Particle>(effect), fx, engine::Time::unscaledTime() + effect->Duration(), std::move(onEnd)});
}

void FXManager::Update() {
    // Ended effects move out first: an onEnd may spawn another effect, which joins _playing.
    const double now = engine::Time::unscaledTime();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _playing.size(); ++i) {
        // Compacts the list in place and keeps its order. If the second of three effects has
        // ended, the third moves into slot 1 and kept becomes 2. An end equal to now counts as
        // ended.
        if (_playing[i].end > now) {
            if (kept != i) _playing[kept] = std::move(_playing[i]);
            ++kept;
        } else {
            _ended.push_back(std::move(_playing[i]));
        }
    }
    // Drops the leftover slots behind the kept entries, whose contents were moved away.
    _playing.resize(kept);
    for (Playing& ended : _ended) {
        Particle* particle = ended.effect.Get();
        // An effect destroyed while playing is forgotten: its onEnd does not run and nothing goes
        // back to the pool.
        if (!particle) continue;
        particle->Stop();
        // Runs before the effect is queued, so a callback that spawns the same effect cannot be
        // given this copy while it is still being finished.
        if (ended.onEnd) ended.onEnd();
        ReturnInstanceToPool(KeyOf(ended.fx), particle);
    }
    _ended.clear();
}

} // namespace game
