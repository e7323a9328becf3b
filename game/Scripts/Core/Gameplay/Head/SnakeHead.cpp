/*
 * Runs the head's side of eating: choosing the active head variant, catching items that touch it,
 * and animating the swallow. A touch on the eating trigger selects the nearest mouth and starts a
 * flight; Update moves the flying items to their mouths and tells each one on arrival that eating
 * has ended. Items that nobody can see skip the flight and end at once. The trigger subscriptions
 * belong to the active variant and are renewed by EnableHead, and Dispose completes the flights
 * still under way.
 */
#include "game/Scripts/Core/Gameplay/Head/SnakeHead.h"

#include "game/Components/Helpers/CameraHelper.h"
#include "game/Scripts/Core/Gameplay/Collectables/BaseCollectable.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeHeadCrownController.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeTrigger.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeModelAnimator.h"
#include "game/Scripts/Helpers/FxManager/FXManager.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"

#include "engine/math/Mathf.h"

#include <algorithm>

namespace game {

// Records the unscaled radius, so it must run before SetEatingTriggerSize changes the collider,
// and just once.
void SnakeHeadParams::Initialize() {
    if (eatingTrigger) _initialRadius = eatingTrigger->GetColliderRadius();
}

void SnakeHeadParams::Enable() {
    if (eatingTrigger) eatingTrigger->gameObject()->SetActive(true);
    if (bodyTrigger) bodyTrigger->gameObject()->SetActive(true);
    if (rootObject) rootObject->SetActive(true);
}

void SnakeHeadParams::Disable() {
    if (eatingTrigger) eatingTrigger->gameObject()->SetActive(false);
    if (bodyTrigger) bodyTrigger->gameObject()->SetActive(false);
    if (rootObject) rootObject->SetActive(false);
}

// Scales from the recorded radius and not the current one, so repeated calls do not add up: with a
// radius of 0.5, a modifier of 2 gives 1.0 however often it is applied.
void SnakeHeadParams::SetEatingTriggerSize(float modifier) {
    if (eatingTrigger) eatingTrigger->SetColliderRadius(_initialRadius * modifier);
}

void SnakeHead::Initialize(SnakeController* owner, int currentEvolutionIndex, bool randomPart) {
    SnakeBodyPart::Initialize(owner, currentEvolutionIndex, randomPart);
    if (crownController) crownController->Initialize(owner);
    // A head can be initialised again for a later life. Reading the radii again would take an
    // already enlarged trigger as the base size.
    if (!_wasInitialized) {
        for (SnakeHeadParams& params : _headParams) params.Initialize();
        _flights.reserve(16);
    }
    // Runs on every initialisation, with the variant that was last chosen, and renews the trigger
    // subscriptions.
    EnableHead(_currentHeadIndex);
    _wasInitialized = true;
}

void SnakeHead::UnsubscribeTriggers() {
    // The token list gets its size in EnableHead and may differ in length from the variants, so
    // the loop stops at the shorter one.
    for (std::size_t i = 0; i < _tokens.size() && i < _headParams.size(); ++i) {
        if (_headParams[i].eatingTrigger) _headParams[i].eatingTrigger->OnTriggerEntered.Unsubscribe(_tokens[i].eat);
        if (_headParams[i].bodyTrigger) {
            _headParams[i].bodyTrigger->OnTriggerEntered.Unsubscribe(_tokens[i].body);
            _headParams[i].bodyTrigger->OnTriggerStayed.Unsubscribe(_tokens[i].bodyStay);
        }
        _tokens[i] = {};
    }
}

// Old subscriptions are dropped before new ones are made. Otherwise, enabling the same variant
// twice would leave two handlers on a trigger and handle each touch twice. An invalid index
// changes nothing, so the present head keeps working.
void SnakeHead::EnableHead(int index) {
    if (index < 0 || index >= static_cast<int>(_headParams.size())) {
        engine::Log::Warning("[SnakeHead] There is no head variant {0}", index);
        return;
    }
    _tokens.resize(_headParams.size());
    UnsubscribeTriggers();
    // The other variants are switched off before the chosen one is switched on, so an object
    // shared between variants ends up active.
    for (int i = 0; i < static_cast<int>(_headParams.size()); ++i) {
        if (i != index) _headParams[static_cast<std::size_t>(i)].Disable();
    }
    SnakeHeadParams& chosen = _headParams[static_cast<std::size_t>(index)];
    chosen.Enable();
    TriggerTokens& tokens = _tokens[static_cast<std::size_t>(index)];
    if (chosen.eatingTrigger) tokens.eat = chosen.eatingTrigger->OnTriggerEntered.Subscribe([this](engine::Collider* c) { OnEatableTriggered(c); });
    if (chosen.bodyTrigger) {
        tokens.body = chosen.bodyTrigger->OnTriggerEntered.Subscribe([this](engine::Collider* c) { OnBodyTriggerEntered(c); });
        tokens.bodyStay = chosen.bodyTrigger->OnTriggerStayed.Subscribe([this](engine::Collider* c) { OnTriggerStayed.Invoke(c); });
    }
    _currentHeadIndex = index;
}

void SnakeHead::SetEatingColliderSize(float modifier) {
    if (_currentHeadIndex < static_cast<int>(_headParams.size())) _headParams[static_cast<std::size_t>(_currentHeadIndex)].SetEatingTriggerSize(modifier);
}

// Decides the fight but always answers false, so a hit on the head never bounces the other snake.
// The hitting snake wins just with a strictly higher total, initial score included; on a tie
// nothing happens. The eaten event goes out before the kill is counted.
bool SnakeHead::ShouldBounce(SnakeController* hittingSnake) {
    if (!_ownerSnake || !hittingSnake) return false;
    if (hittingSnake->GetNutritionScore(true) > _ownerSnake->GetNutritionScore(true)) {
        OnBeingEaten.Invoke(SnakeHitEventData{hittingSnake, _ownerSnake, this});
        hittingSnake->AddKillCount();
    }
    return false;
}

// A head without an owner counts as dead.
bool SnakeHead::IsDead() const { return !_ownerSnake || !_ownerSnake->IsAlive(); }

const std::vector<engine::Transform*>& SnakeHead::ForwardRaycastOrigin() const {
    // The method returns a reference, so the empty answer needs an object that outlives the call.
    static const std::vector<engine::Transform*> none;
    if (_currentHeadIndex >= static_cast<int>(_headParams.size())) return none;
    return _headParams[static_cast<std::size_t>(_currentHeadIndex)].raycastOrigins;
}

// The event at the end passes on every touch, including a null collider and objects that are not
// collectable.
void SnakeHead::OnEatableTriggered(engine::Collider* collider) {
    if (collider) {
        if (auto* collectable = collider->gameObject()->GetComponent<BaseCollectable>()) OnBeginEating(collectable, collider->transform());
    }
    OnEatenTriggerEntered.Invoke(collider);
}

void SnakeHead::OnBeginEating(BaseCollectable* collectable, engine::Transform* item) {
    if (!_ownerSnake || !_ownerSnake->Supports(collectable->Type())) return;
    if (_currentHeadIndex >= static_cast<int>(_headParams.size())) return;
    const std::vector<SingleHeadEntity>& mouths = _headParams[static_cast<std::size_t>(_currentHeadIndex)].headEntities;
    int mouth = 0;
    // A negative distance means no mouth has been measured yet. Mouths without a point are
    // skipped, and if none has one, mouth 0 is used.
    float best = -1.0f;
    for (int i = 0; i < static_cast<int>(mouths.size()); ++i) {
        if (!mouths[static_cast<std::size_t>(i)].mouthPoint) continue;
        const float d = engine::Vector3::Distance(mouths[static_cast<std::size_t>(i)].mouthPoint->position(), item->position());
        if (best < 0.0f || d < best) {
            best = d;
            mouth = i;
        }
    }
    const bool headVisible = headModelContainer && CameraHelper::IsObjectVisible(*headModelContainer, 0.0f);
    const bool itemVisible = CameraHelper::IsObjectVisible(*item, 0.0f);
    // The chosen mouth's animator runs while the head is on screen and is switched off otherwise;
    // this is decided anew at each bite.
    if (SnakeModelAnimator* animator = mouths[static_cast<std::size_t>(mouth)].animator.Get()) animator->SetEnabled(headVisible);
    // The item may refuse, and then there is neither a flight nor an OnEatFood event.
    if (!collectable->BeginEating(_ownerSnake)) {
        if (enableLogs) engine::Log::Debug("[SnakeHead]: OnEatenTriggerEntered triggered");
        return;
    }
    // One visible side is enough for a flight, so an item on screen does not vanish when the head
    // is outside the view.
    if (headVisible || itemVisible) {
        Flight flight;
        // Held through a Ref because the item can be destroyed during its flight; UpdateFlights
        // then drops the entry.
        flight.item = engine::Ref<BaseCollectable>(collectable);
        flight.start = item->position();
        flight.duration = eatAnimationDuration * FLIGHT_SHARE;
        flight.mouth = mouth;
        _flights.push_back(flight);
        PlayEatAnimation(mouth);
    } else {
        collectable->EndEating();
    }
    // Listeners hear of the food at the bite, not on arrival: for a visible item the flight has
    // only just begun.
    OnEatFood.Invoke(collectable);
    if (enableLogs) engine::Log::Debug("[SnakeHead]: OnEatenTriggerEntered triggered");
}

void SnakeHead::Update() {
    const float dt = engine::Time::deltaTime();
    if (!_flights.empty()) UpdateFlights(dt);
    UpdateEatAnimations(dt);
}

// Flights that continue are copied down over finished ones and the list is cut at the end. This
// keeps their order and needs no second list.
void SnakeHead::UpdateFlights(float dt) {
    const std::vector<SingleHeadEntity>* mouths =
        _currentHeadIndex < static_cast<int>(_headParams.size()) ? &_headParams[static_cast<std::size_t>(_currentHeadIndex)].headEntities : nullptr;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _flights.size(); ++i) {
        Flight& flight = _flights[i];
        BaseCollectable* item = flight.item.Get();
        if (!item) continue;
        flight.elapsed += dt;
        const engine::Transform* mouthPoint =
            mouths && flight.mouth < static_cast<int>(mouths->size()) ? (*mouths)[static_cast<std::size_t>(flight.mouth)].mouthPoint : nullptr;
        // If the mouth has no point, or the variant now in use has fewer mouths, the item flies to
        // the head's own position.
        const engine::Vector3 target = mouthPoint ? mouthPoint->position() : transform()->position();
        // A duration of 0 counts as arrived, which avoids the division. The squared value used for
        // the position starts slowly: at half the time the item has covered a quarter of the way.
        const float t = flight.duration > 0.0f ? std::min(flight.elapsed / flight.duration, 1.0f) : 1.0f;
        // In-quad towards where the mouth is now, so the item homes on the moving mouth.
        item->transform()->SetPosition(engine::Vector3::LerpUnclamped(flight.start, target, t * t));
        if (t >= 1.0f) {
            EndFlight(flight);
            continue;
        }
        _flights[kept++] = flight;
    }
    _flights.resize(kept);
}

void SnakeHead::EndFlight(Flight& flight) {
    BaseCollectable* item = flight.item.Get();
    if (!item) return;
    // The delay is shared by the whole head, so items arriving in quick succession show one effect
    // between them. They are still swallowed one by one.
    if (_spawnFx && engine::Time::time() - _lastEffectTime > effectDelay) {
        const SingleHeadEntity* mouth = Mouth(_currentHeadIndex, flight.mouth);
        const engine::Transform* point = mouth && mouth->eatingEffectPoint ? mouth->eatingEffectPoint : transform();
        if (FXManager* fx = FXManager::Instance()) {
            fx->SpawnFX(FxEnum::EatingVFX, point->position(), point->rotation(), item->transform()->localScale().x, item->EatingGradient());
        }
        _lastEffectTime = static_cast<float>(engine::Time::time());
    }
    // Comes last because the effect above reads the item's scale and gradient, which should be
    // taken before the item is told that eating is over.
    item->EndEating();
}

SingleHeadEntity* SnakeHead::Mouth(int variant, int mouth) {
    if (variant < 0 || variant >= static_cast<int>(_headParams.size())) return nullptr;
    std::vector<SingleHeadEntity>& mouths = _headParams[static_cast<std::size_t>(variant)].headEntities;
    if (mouth < 0 || mouth >= static_cast<int>(mouths.size())) return nullptr;
    return &mouths[static_cast<std::size_t>(mouth)];
}

void SnakeHead::OnModelLoaded(engine::GameObject* loadedModel, int skinIndex) {
    SnakeBodyPart::OnModelLoaded(loadedModel, skinIndex);
    if (!loadedModel || skinIndex < 0 || skinIndex > 2) return;
    // Skin 0 is the single mouth of variant 0; skins 1 and 2 are mouths 0 and 1 of variant 1. A
    // new variant or mouth needs this mapping and the range check above extended.
    SingleHeadEntity* mouth = skinIndex == 0 ? Mouth(0, 0) : Mouth(1, skinIndex - 1);
    if (!mouth) return;
    SnakeModelAnimator* animator = loadedModel->GetComponentInChildren<SnakeModelAnimator>(true);
    // Starts switched off; OnBeginEating turns it on when a visible head takes a bite.
    if (animator) animator->SetEnabled(false);
    mouth->animator = engine::Ref<SnakeModelAnimator>(animator);
}

void SnakeHead::PlayEatAnimation(int mouthIndex) {
    SingleHeadEntity* mouth = Mouth(_currentHeadIndex, mouthIndex);
    if (!mouth) return;
    SnakeModelAnimator* animator = mouth->animator.Get();
    const float now = static_cast<float>(engine::Time::time());
    // Bites during a running animation do not restart it. Without an animator the squash is not
    // started either, since both begin below.
    if (!animator || now - mouth->lastEatTime <= eatAnimationDuration) return;
    animator->SetTrigger(EatTriggerName);
    mouth->eatAnimationTime = 0.0f;
    mouth->lastEatTime = now;
}

// The head model's squash: its depth to 0.6 (out-cubic, 40 % of the time), swelling to 1.3
// (in-cubic, 30 %), then back to 1 (out-cubic, 30 %). Stepped here so that eating allocates nothing.
void SnakeHead::UpdateEatAnimations(float dt) {
    if (_currentHeadIndex >= static_cast<int>(_headParams.size())) return;
    // Keeps the division below valid when the duration is set to 0; the animation then finishes
    // almost at once.
    const float duration = std::max(eatAnimationDuration, 1e-4f);
    for (SingleHeadEntity& mouth : _headParams[static_cast<std::size_t>(_currentHeadIndex)].headEntities) {
        // A negative time marks a mouth that is not animating.
        if (mouth.eatAnimationTime < 0.0f || !mouth.headModel) continue;
        mouth.eatAnimationTime += dt;
        const float t = mouth.eatAnimationTime / duration;
        const auto outCubic = [](float x) { return 1.0f - (1.0f - x) * (1.0f - x) * (1.0f - x); };
        engine::Vector3 scale = engine::Vector3::one();
        if (t < 0.4f) {
            // At t = 0.2 the eased value is 0.875, so the depth is 1 - 0.4 x 0.875 = 0.65. Each
            // phase starts from the scale at which the one before it ends; change these end values
            // in pairs or the model will jump.
            scale.z = engine::Mathf::LerpUnclamped(1.0f, 0.6f, outCubic(t / 0.4f));
        } else if (t < 0.7f) {
            const float k = (t - 0.4f) / 0.3f;
            scale = engine::Vector3::LerpUnclamped({1.0f, 1.0f, 0.6f}, {1.3f, 1.3f, 1.3f}, k * k * k);
        } else if (t < 1.0f) {
            scale = engine::Vector3::LerpUnclamped({1.3f, 1.3f, 1.3f}, engine::Vector3::one(), outCubic((t - 0.7f) / 0.3f));
        } else {
            // The step that passes the end still writes the scale of one below, so the model
            // finishes at exactly its normal size whatever the frame time.
            mouth.eatAnimationTime = -1.0f;
        }
        mouth.headModel->SetLocalScale(scale);
    }
}

void SnakeHead::FinishSwallows() {
    // Moved out first: EndEating may lead back here.
    for (std::size_t i = 0; i < _flights.size(); ++i) {
        Flight flight = _flights[i];
        // With the slot emptied, a nested call finds no item here and cannot end it twice. The
        // loop reads the list size on every pass, so it also stops correctly if such a call clears
        // the list.
        _flights[i].item = nullptr;
        if (BaseCollectable* item = flight.item.Get()) item->EndEating();
    }
    _flights.clear();
}

// Items still in flight are finished first, while the head is intact, so none is left half eaten
// when the base class disposes of the part.
void SnakeHead::Dispose() {
    FinishSwallows();
    SnakeBodyPart::Dispose();
}

// The triggers are children of the head and are gone by now; their handler lists go with them.
void SnakeHead::OnDestroy() { _tokens.clear(); }

} // namespace game
