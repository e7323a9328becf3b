/*
 * Carries a pooled snake body part through its successive lives. Initialize hooks up events,
 * decides whether the models of the previous life can stay and asks the skin listeners for models;
 * OnModelLoaded sorts each arriving model's stages into the per-stage lists. Those lists, the
 * current stage index and the visibility flag are shared by the stage, blend shape, flash and
 * visibility methods, so stage and visibility are stored even before a model exists. Thickness
 * goes through SetScale, which also moves the collider once StartPathPose has run. Dispose
 * detaches the owner but leaves the models for the next Initialize to judge.
 */
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"

#include "game/Scripts/Configs/FoodPieceConfig.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeModelAnimator.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeSkinListener.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Helpers/FxManager/FXManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Gradient.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace game {

// The order matters: the event is cleared before the own handlers are added, or they would be
// dropped with the old ones, and the owner is set before KeepsItsModels and LoadSkin, which both
// pick skins through it.
void SnakeBodyPart::Initialize(SnakeController* owner, int currentEvolutionIndex, bool randomPart) {
    OnBeingEaten.Clear();
    SubscribeToEvents();
    _ownerSnake = owner;
    for (SnakeSkinListener* listener : skinListeners) {
        if (listener) listener->SetRandomPart(randomPart);
    }
    // With the models kept, the stage lists must stay too, since they point into those models.
    // With the models released, both go, so that arriving stages do not join entries of the old
    // ones.
    if (!KeepsItsModels()) {
        // Every model is replaced: the stages of the old ones are forgotten.
        for (SnakeSkinListener* listener : skinListeners) {
            if (listener) listener->ReleaseModel();
        }
        ForgetStages();
        _model = nullptr;
    }
    // Runs before LoadSkin because a model that arrives during that call is shown at the stage
    // noted here. With kept models the lists are still filled and the stage switches at once;
    // after ForgetStages the index is only stored.
    SetEvolutionRenderer(currentEvolutionIndex, 0.0f);
    transform()->SetLocalScale(engine::Vector3::one());
    LoadSkin();
    if (model) model->SetLocalScale(engine::Vector3::one());
    SetPhysics(true);
    SetLegsEvolution(false);
}

// Must choose the same skin as LoadSkin does, because KeepsItsModels uses it to predict what each
// listener is about to receive. If the two differ, a part could keep the wrong model or drop a
// matching one. Without an owner or a shop skin the result is null.
SnakeSkinConfig* SnakeBodyPart::SkinFor(const SnakeSkinListener& listener) const {
    const PlayerType type = _ownerSnake ? _ownerSnake->GetPlayerType() : PlayerType::Unknown;
    const bool followsShop = type != PlayerType::Bot && type != PlayerType::AssistantEvolution;
    // The shop's selection is followed only when it is a snake skin; otherwise (no shop
    // selection yet) the snake shows the skin it was given.
    Skin* selected = listener._categoriesInstance ? listener._categoriesInstance->Value() : nullptr;
    if (followsShop) {
        if (auto* shopSkin = dynamic_cast<SnakeSkinConfig*>(selected)) return shopSkin;
    }
    return _ownerSnake ? _ownerSnake->SkinConfig() : nullptr;
}

// One slot that would change is enough to replace the models of all slots, as the stage lists mix
// entries from every slot and are only emptied as a whole. Null listeners are passed over and do
// not count against keeping.
bool SnakeBodyPart::KeepsItsModels() const {
    if (!_model) return false;
    for (const SnakeSkinListener* listener : skinListeners) {
        if (listener && !listener->WouldKeep(SkinFor(*listener))) return false;
    }
    return true;
}

// Bots and AssistantEvolution snakes get the owner's skin whatever the shop has selected. The
// choice is made per listener, since each one has its own category selection. A change to this
// rule belongs in SkinFor as well.
void SnakeBodyPart::LoadSkin() {
    SnakeSkinConfig* ownSkin = _ownerSnake ? _ownerSnake->SkinConfig() : nullptr;
    const PlayerType type = _ownerSnake ? _ownerSnake->GetPlayerType() : PlayerType::Unknown;
    const bool followsShop = type != PlayerType::Bot && type != PlayerType::AssistantEvolution;
    for (SnakeSkinListener* listener : skinListeners) {
        if (!listener) continue;
        const Skin* selected = listener->_categoriesInstance ? listener->_categoriesInstance->Value() : nullptr;
        if (followsShop && dynamic_cast<const SnakeSkinConfig*>(selected)) {
            listener->Initialize(true);
        } else {
            listener->Initialize(false);
            listener->ManuallySetSkin(ownSkin);
        }
    }
}

// Unsubscribing first makes a repeated call harmless: a part initialized twice still has one eaten
// effect and one load handler per listener.
void SnakeBodyPart::SubscribeToEvents() {
    UnsubscribeFromEvents();
    _eatenEffectToken = OnBeingEaten.Subscribe([this](const SnakeHitEventData& hit) { PlayEatenEffect(hit); });
    _modelLoadedHandlers.clear();
    for (std::size_t k = 0; k < skinListeners.size(); ++k) {
        const int index = static_cast<int>(k);
        // A null listener stores token 0 instead of being skipped, so that _modelLoadedHandlers[k]
        // keeps belonging to skinListeners[k] when UnsubscribeFromEvents walks both by the same
        // index.
        const std::uint64_t token = skinListeners[k] ? skinListeners[k]->OnModelLoaded.Subscribe([this, index](engine::GameObject* loaded) { OnModelLoaded(loaded, index); }) : 0;
        _modelLoadedHandlers.push_back(token);
    }
}

void SnakeBodyPart::UnsubscribeFromEvents() {
    OnBeingEaten.Unsubscribe(_eatenEffectToken);
    _eatenEffectToken = 0;
    for (std::size_t k = 0; k < skinListeners.size() && k < _modelLoadedHandlers.size(); ++k) {
        if (skinListeners[k]) skinListeners[k]->OnModelLoaded.Unsubscribe(_modelLoadedHandlers[k]);
    }
    _modelLoadedHandlers.clear();
}

// Leaves _model and the stage lists untouched, because the next Initialize asks KeepsItsModels
// whether they can be reused. The owner pointer is cleared, so until then ShouldBounce answers
// false and raises nothing.
void SnakeBodyPart::Dispose() {
    UnsubscribeFromEvents();
    // The models and their stage lists stay with the pooled part: a respawn with the same skin
    // shows them again.
    OnBeingEaten.Clear();
    _ownerSnake = nullptr;
    _growing = false;
    // A delayed grown effect must not outlive the life that asked for it, or it could appear for
    // the part's next owner.
    if (_grownRoutine.IsValid()) StopRoutine(_grownRoutine);
    _grownRoutine = {};
    KillFlash();
}

void SnakeBodyPart::OnDestroy() {
    _flashTweens.clear();
    _evolutionRenderers.clear();
    _spareStageLists.clear();
}

void SnakeBodyPart::Awake() { PrepareLists(); }

// The flag makes a second call return at once, so a pool may call this at load and Awake again
// later.
void SnakeBodyPart::PrepareLists() {
    if (_listsPrepared) return;
    _listsPrepared = true;
    constexpr std::size_t STAGES = 3;
    constexpr std::size_t MODELS_PER_HOLDER = 2; // the shown model, and a spare arriving before the old one leaves
    constexpr std::size_t EATEN_HANDLERS = 4; // its own effect and the snakes that follow it
    OnBeingEaten.Reserve(EATEN_HANDLERS);
    _modelLoadedHandlers.reserve(skinListeners.size());
    _evolutionRenderers.reserve(STAGES);
    _spareStageLists.reserve(STAGES);
    while (_spareStageLists.size() < STAGES) {
        _spareStageLists.emplace_back();
        // Each spare list gets room for one entry per slot: with 2 listeners, each of the 3 lists
        // can take 2 entries before it has to grow. The minimum of 1 covers a part without
        // listeners.
        _spareStageLists.back().reserve(std::max<std::size_t>(skinListeners.size(), 1));
    }
    for (SnakeSkinListener* listener : skinListeners) {
        if (listener && listener->_parent) listener->_parent->ReserveChildren(MODELS_PER_HOLDER);
    }
}

// Clearing a vector keeps its capacity and moving it hands that storage on, so OnModelLoaded can
// take the lists back without allocating. The order of the spares does not matter, as they are all
// empty.
void SnakeBodyPart::ForgetStages() {
    while (!_evolutionRenderers.empty()) {
        _evolutionRenderers.back().clear();
        _spareStageLists.push_back(std::move(_evolutionRenderers.back()));
        _evolutionRenderers.pop_back();
    }
}

// Stage j of the model is appended to list j, so lists run across slots: two slots with three
// stages each end as three lists of two entries. A loaded object without a SnakeBodyPartModel sets
// _model to null and adds no stages.
void SnakeBodyPart::OnModelLoaded(engine::GameObject* loadedModel, int) {
    if (!loadedModel) return;
    SnakeBodyPartModel* partModel = loadedModel->GetComponent<SnakeBodyPartModel>();
    _model = partModel;
    if (!partModel) return;
    const std::vector<EvolutionRenderer>& stages = partModel->EvolutionRenderers();
    for (std::size_t j = 0; j < stages.size(); ++j) {
        if (_evolutionRenderers.size() <= j) {
            // A list given up by an earlier life keeps its storage.
            if (_spareStageLists.empty()) {
                _evolutionRenderers.emplace_back();
            } else {
                _evolutionRenderers.push_back(std::move(_spareStageLists.back()));
                _spareStageLists.pop_back();
            }
        }
        _evolutionRenderers[j].push_back(stages[j]);
    }
    // Room for every list to be given up without allocating.
    if (_spareStageLists.capacity() < _evolutionRenderers.size()) _spareStageLists.reserve(_evolutionRenderers.size());
    // A model follows the part's visibility: one arriving while the part is off screen starts
    // hidden, and one shown again after it was hidden elsewhere comes back.
    for (const EvolutionRenderer& stage : stages) {
        for (engine::MeshRenderer* renderer : stage.renderers) renderer->SetEnabled(_modelVisible);
    }
    if (!partModel->EnableEvolution()) {
        for (engine::MeshRenderer* renderer : partModel->Renderers()) renderer->SetEnabled(_modelVisible);
    }
    // The first stage list gains one entry per arriving model that has stages, so its size tells
    // how many slots are in. With 2 slots the first arrival leaves it at 1 and the second brings
    // it to 2, which shows the stage.
    if (partModel->EnableEvolution() && !_evolutionRenderers.empty() && _evolutionRenderers.front().size() >= skinListeners.size()) {
        SetEvolutionRenderer(_currentEvolutionIndex, 0.0f);
    }
}

// Hides the entries of every stage before showing the wanted ones, and drops entries whose object
// is gone or being destroyed. An index outside the lists is kept in _currentEvolutionIndex, so
// OnModelLoaded can apply it later.
void SnakeBodyPart::SetEvolutionRenderer(int stage, float effectDelay) {
    _currentEvolutionIndex = stage;
    if (stage < 0 || stage >= static_cast<int>(_evolutionRenderers.size())) return;
    const auto alive = [](const EvolutionRenderer& entry) {
        engine::GameObject* object = entry.visualObject.Get();
        return object && !object->IsDestroying();
    };
    for (auto list = _evolutionRenderers.rbegin(); list != _evolutionRenderers.rend(); ++list) {
        // Walking backwards keeps the iterator valid across erase. With entries A, dead, C: C is
        // hidden, the dead one is erased, the iterator lands on C again and the next step down
        // reaches A.
        for (auto entry = list->end(); entry != list->begin();) {
            --entry;
            if (!alive(*entry)) {
                entry = list->erase(entry);
                continue;
            }
            entry->visualObject.Get()->SetActive(false);
        }
    }
    // Needs no null check, because the sweep above has just removed the dead entries from this
    // list too.
    for (auto& entry : _evolutionRenderers[static_cast<std::size_t>(stage)]) entry.visualObject.Get()->SetActive(true);
    if (stage > 0 && gameObject()->activeInHierarchy()) {
        // Only the latest stage change keeps a pending effect, so quick changes in a row do not
        // stack several.
        if (_grownRoutine.IsValid()) StopRoutine(_grownRoutine);
        _grownRoutine = StartRoutine(SpawnGrownEffectAfter(effectDelay));
    }
}

engine::Routine SnakeBodyPart::SpawnGrownEffectAfter(float delay) {
    co_await engine::WaitForSeconds{delay};
    // The handle is emptied as soon as the wait ends, so that a later stage change or Dispose does
    // not try to stop a routine that is already finishing.
    _grownRoutine = {};
    if (!IsPlayerOwned() || grownEffect == FxEnum::None) co_return;
    if (FXManager* manager = FXManager::Instance()) manager->SpawnFX(grownEffect, transform()->position(), Scale());
}

// Skips entries whose object has died but leaves them in the list; SetEvolutionRenderer is what
// removes them. Meshes without blend shapes are passed over, since index 0 would not exist on
// them.
void SnakeBodyPart::SetEvolutionAmount(int stage, float weight) {
    if (stage < 0 || stage >= static_cast<int>(_evolutionRenderers.size())) return;
    for (const EvolutionRenderer& entry : _evolutionRenderers[static_cast<std::size_t>(stage)]) {
        if (entry.skinnedMeshRenderer && entry.visualObject.IsAlive() && entry.skinnedMeshRenderer->blendShapeCount() > 0) {
            entry.skinnedMeshRenderer->SetBlendShapeWeight(0, weight);
        }
    }
}

void SnakeBodyPart::SetLegsEvolution(bool on) {
    if (!_legsEvolution) return;
    _legsEvolution->SetActive(on);
    if (on && !_legsTypeGenerated) {
        _legsTypeGenerated = true;
        // Rounding a value between 1 and 2 gives one of two gaits: 1.3 becomes 1 and 1.7 becomes
        // 2. Dispose does not reset the flag, so a respawned part keeps its gait.
        const int legsType = engine::Mathf::RoundToInt(engine::Random::Range(1.0f, 2.0f));
        if (_legsAnimator) _legsAnimator->SetInteger(LegsTypeIdParameter, legsType);
    }
    if (_legsAnimator) _legsAnimator->speed = on ? 1.0f : 0.0f;
}

bool SnakeBodyPart::ShouldBounce(SnakeController* hittingSnake) {
    if (!_ownerSnake || !hittingSnake) return false;
    // The comparison is strict, so a tie counts as a bite: 50 against 50 raises the event, 51
    // against 50 bounces.
    if (_ownerSnake->GetNutritionScore(true) > hittingSnake->GetNutritionScore(true)) return true;
    OnBeingEaten.Invoke(SnakeHitEventData{hittingSnake, _ownerSnake, this});
    return false;
}

bool SnakeBodyPart::IsPlayerOwned() const { return _ownerSnake && _ownerSnake->GetPlayerType() == PlayerType::LocalPlayer; }

// Plays only when the local player is the one biting, whoever owns this part. The tint comes from
// the bitten snake's food colour and falls back to white without a skin or food config.
void SnakeBodyPart::PlayEatenEffect(const SnakeHitEventData& hit) {
    if (!hit.hitDealerSnake || hit.hitDealerSnake->GetPlayerType() != PlayerType::LocalPlayer || eatenEffect == FxEnum::None) return;
    FXManager* manager = FXManager::Instance();
    if (!manager) return;
    engine::Vector3 position = WorldCenter();
    // The height is fixed rather than taken from the collider's centre, so the effect appears at
    // the same level for thin and thick parts.
    position.y = 0.01f;
    const SnakeSkinConfig* skin = _ownerSnake ? _ownerSnake->SkinConfig() : nullptr;
    const engine::Color color = skin && skin->foodPieceConfig ? skin->foodPieceConfig->color : engine::Color::white();
    manager->SpawnFX(eatenEffect, position, engine::Quaternion::identity(), Scale(), engine::Gradient::Solid(color));
}

void SnakeBodyPart::OnHitWithProjectile() {
    SnakeBodyPartModel* partModel = _model.Get();
    if (!partModel) return;
    // Ends a running flash before new tweens are made, so they start from the resting colour and
    // not from one halfway to hitColor.
    KillFlash();
    std::vector<engine::MeshRenderer*> renderers;
    if (partModel->EnableEvolution()) {
        int stage = _currentEvolutionIndex;
        // An index past the lists falls back to the last stage: 5 with three lists becomes 2. With
        // no lists at all it becomes -1, which ends in the error below, as does a negative index.
        if (stage >= static_cast<int>(_evolutionRenderers.size())) stage = static_cast<int>(_evolutionRenderers.size()) - 1;
        if (stage < 0) {
            const SnakeSkinConfig* skin = _ownerSnake ? _ownerSnake->SkinConfig() : nullptr;
            engine::Log::Error("[{0}][SnakeBodyPart]: SetEvolutionRenderer {1} is out of range", skin ? skin->name() : std::string(), _currentEvolutionIndex);
            return;
        }
        for (const EvolutionRenderer& entry : _evolutionRenderers[static_cast<std::size_t>(stage)]) {
            if (entry.visualObject.IsAlive()) renderers.insert(renderers.end(), entry.renderers.begin(), entry.renderers.end());
        }
    } else {
        renderers = partModel->Renderers();
    }
    for (engine::MeshRenderer* renderer : renderers) {
        // The tween outlives this call and the renderer may be destroyed meanwhile, so the
        // callbacks hold a Ref and test it on each use.
        const engine::Ref<engine::MeshRenderer> target(renderer);
        auto tween = engine::Tweens::To([target] { return target ? target.Get()->GetColor("_BaseColor") : engine::Color::white(); },
                                        [target](const engine::Color& color) {
                                            if (target) target.Get()->SetColor("_BaseColor", color);
                                        },
                                        hitColor, HIT_FLASH_DURATION);
        // Two yoyo loops run out to hitColor and back, so the whole flash lasts twice
        // HIT_FLASH_DURATION, 0.2 s.
        tween->SetLoops(2, engine::LoopType::Yoyo).SetLink(renderer->gameObject());
        _flashTweens.push_back(std::move(tween));
    }
}

void SnakeBodyPart::KillFlash() {
    // A flash that is cut short ends on the colour it started from.
    for (const std::shared_ptr<engine::Tween>& tween : _flashTweens) {
        // Completing a two-loop yoyo lands on its starting colour. A tween that has not started
        // has changed no colour, so it is killed without being completed.
        if (tween && tween->IsActive()) tween->Kill(tween->HasStarted());
    }
    _flashTweens.clear();
}

// The flag is set before the models are looked at, so a change made while none is loaded still
// reaches those that OnModelLoaded receives later.
void SnakeBodyPart::SetModelVisibility(bool visible) {
    if (visible == _modelVisible) return;
    _modelVisible = visible;
    SnakeBodyPartModel* partModel = _model.Get();
    if (partModel && !partModel->EnableEvolution()) {
        for (engine::MeshRenderer* renderer : partModel->Renderers()) renderer->SetEnabled(visible);
        return;
    }
    for (const std::vector<EvolutionRenderer>& list : _evolutionRenderers) {
        for (const EvolutionRenderer& entry : list) {
            if (!entry.visualObject.IsAlive()) continue;
            for (engine::MeshRenderer* renderer : entry.renderers) renderer->SetEnabled(visible);
        }
    }
}

// Touches neither the scale object nor _scale, so the swallow bulge changes no result of Length
// and does not resize the path-driven collider.
void SnakeBodyPart::SetModelScale(float scale) {
    if (model) model->SetLocalScale({scale, scale, 1.0f});
}

void SnakeBodyPart::SetScale(float scale) {
    if (!scaleTransform) return;
    // The thickness eases every frame and settles: a settled part leaves its transform (and what
    // reads it, its collider and models) untouched.
    const engine::Vector3& now = scaleTransform->localScale();
    if (now.x == scale && now.y == scale && now.z == scale) return;
    scaleTransform->SetLocalScale({scale, scale, scale});
    // Stored before DriveCollider runs, which reads the new thickness back through Scale().
    _scale = scale;
    if (_onPath) DriveCollider();
}

// The world scale is read once here and not refreshed by PlaceOnPath, so a later change to the
// scale of the part or its parents does not reach the driven collider.
void SnakeBodyPart::StartPathPose() {
    const engine::Transform* own = transform();
    _pathPosition = own->position();
    _pathRotation = own->rotation();
    _pathScale = own->lossyScale();
    _onPath = true;
    DriveCollider();
}

void SnakeBodyPart::PlaceOnPath(const engine::Vector3& position, const engine::Quaternion& rotation) {
    transform()->SetPositionAndRotation(position, rotation);
    if (!_onPath) return;
    _pathPosition = position;
    _pathRotation = rotation;
    DriveCollider();
}

// The stored world scale belongs to the part's own object and leaves out the child scale object,
// so the thickness is multiplied in: a path scale of 2 with thickness 0.5 gives 1.
void SnakeBodyPart::DriveCollider() {
    if (!_collider) return;
    const float s = Scale();
    _collider->DrivePose(_pathPosition, _pathRotation, {_pathScale.x * s, _pathScale.y * s, _pathScale.z * s});
}

void SnakeBodyPart::SetPhysics(bool enabled) {
    if (_collider) _collider->SetEnabled(enabled);
}

// The scale drops to 0 at once rather than after the delay, so the part stays collapsed while it
// waits its turn.
void SnakeBodyPart::StartGrowIn(float delay, float duration) {
    SetScale(0.0f);
    _growing = true;
    _growDelay = delay;
    _growElapsed = 0.0f;
    _growDuration = duration;
}

void SnakeBodyPart::AdvanceGrowIn(float deltaTime) {
    if (!_growing) return;
    if (_growDelay > 0.0f) {
        _growDelay -= deltaTime;
        if (_growDelay > 0.0f) return;
        // The time left over after the delay counts towards growing, which keeps staggered parts
        // in step at low frame rates. With 0.1 s of delay left and a 0.25 s frame, growth advances
        // by 0.15 s.
        deltaTime = -_growDelay;
        _growDelay = 0.0f;
    }
    _growElapsed += deltaTime;
    // A duration of zero or less finishes at once, which also keeps the division below from seeing
    // it. The final scale is set to exactly 1, not to an overshooting ratio.
    if (_growDuration <= 0.0f || _growElapsed >= _growDuration) {
        SetScale(1.0f);
        _growing = false;
        return;
    }
    SetScale(_growElapsed / _growDuration);
}

// Counts thickness but not the world scale of the part's own object: a collider 0.8 long at scale
// 1.5 gives 1.2. Without a collider the base length is 1.
float SnakeBodyPart::Length() const {
    const float size = _collider ? _collider->size().z : 1.0f;
    return size * Scale();
}

engine::Vector3 SnakeBodyPart::WorldCenter() const {
    if (!_collider) return transform()->position();
    return _collider->transform()->TransformPoint(_collider->center());
}

engine::Vector3 SnakeBodyPart::LocalCenter() const { return _collider ? _collider->center() : engine::Vector3::zero(); }

} // namespace game
