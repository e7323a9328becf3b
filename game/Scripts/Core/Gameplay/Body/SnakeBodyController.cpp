/*
 * Keeps one snake's body as an ordered list of parts, head first and tail last, through growth,
 * bites, death and revival. Initialize sets up evolution, the persistent parts, the path and the
 * wave effect, in that order, and must run before parts can be spawned. Eating leads to
 * SpawnBodyParts, which inserts pooled parts before the tail, while bites and ForceDie meet in
 * HandleOnBodyPartEaten and end in DisposeBodyPart. Separate lists track which parts came from the
 * pool and which are still growing in, so a removal has to update them together.
 */
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyController.h"

#include "game/Components/Helpers/CameraHelper.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"
#include "game/Scripts/Core/Gameplay/Growth/ILocationGrowthSource.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/signals/Variable.h"

#include <algorithm>

namespace game {

void SnakeBodyController::InjectDependencies(engine::DiContainer& container) {
    engine::Component::InjectDependencies(container);
    container.CallConstruct(this, &SnakeBodyController::Construct);
}

void SnakeBodyController::Settings::Deserialize(const engine::AssetReader& reader) {
    reader.Read("partsCountClamp", partsCountClamp);
    reader.Read("_overallScaleSmoothTime", _overallScaleSmoothTime);
    reader.Read("addPartsToRemoveCount", addPartsToRemoveCount);
    reader.Read("bodyPartSpawnDelay", bodyPartSpawnDelay);
    reader.Read("bodyPartSpawnDuration", bodyPartSpawnDuration);
    reader.Read("randomPartFrequency", randomPartFrequency);
    reader.Read("enableWaveEffect", enableWaveEffect);
    reader.Read("waveEffectSettings", waveEffectSettings);
    reader.Read("enableBodyEvolution", enableBodyEvolution);
    reader.Read("_bodyEvolutionSettings", _bodyEvolutionSettings);
    reader.Read("rendererVisibilityCheckInterval", rendererVisibilityCheckInterval);
    reader.Read("rendererVisibilityCheckOffset", rendererVisibilityCheckOffset);
}

// The source is optional: when it is null, Initialize takes the boss score from the owner.
void SnakeBodyController::Construct(engine::Optional<ILocationGrowthSource> locationSource) { _locationSource = locationSource.Get(); }

void SnakeBodyController::Initialize(SnakeController* owner, PoolComponent<SnakeBodyPart>* middleBodyPartPool) {
    _ownerSnake = owner;
    _middleBodyPartPool = middleBodyPartPool;
    // Middle parts hang under this object: room for a body past the clamp (a batch that starts
    // below it is added whole), so growing in play attaches without growing the child list.
    transform()->ReserveChildren(persistentBodyParts.size() + static_cast<std::size_t>(std::max(settings.partsCountClamp, 0)) * 2);
    // A snake from the pool starts a new life: its longest body is the one it grows now.
    _maxPartsCount = 1;
    _beforeDeathPartsCount = 1;
    // Cleared first, so with evolution off the pointer stays null even if an earlier life made the
    // store; every use of it checks for null.
    _bodyEvolution = nullptr;
    if (settings.enableBodyEvolution) {
        if (!_bodyEvolutionStore) _bodyEvolutionStore = std::make_unique<SnakeBodyEvolution>();
        _bodyEvolution = _bodyEvolutionStore.get();
        const int location = _locationSource ? _locationSource->BossNutritionScore() : 0;
        // A location score above zero wins; otherwise the owner's score counts, or 0 without an
        // owner.
        const int boss = location > 0 ? location : (owner ? owner->BossNutritionScore() : 0);
        _bodyEvolution->Initialize(&settings._bodyEvolutionSettings, this, boss);
    }
    // Needs the owner and the evolution set above, because each part is initialized with the owner
    // and the current evolution index. It also raises _maxPartsCount, so the reset to 1 has to
    // come earlier.
    InitializePersistentBodyParts();
    const SnakeSkinConfig* skin = owner ? owner->SkinConfig() : nullptr;
    // The path starts from where the head is at this moment, so this follows the repositioning of
    // the persistent parts. Without a skin the spacing is 1.
    _movement.Initialize(_head, owner ? owner->GetPlayerType() : PlayerType::Unknown, skin ? skin->piecesSpacing : 1.0f);
    if (!settings.enableWaveEffect) _waveEffectController.reset();
    else if (_waveEffectController) _waveEffectController->Reset(settings.waveEffectSettings);
    else _waveEffectController = std::make_unique<SnakeWaveEffectController>(settings.waveEffectSettings);
    _piecesBeforeWaveEffect = settings.waveEffectSettings.InfluencePieceCount();
    // The extra 16 leaves room for a batch that runs past the clamp: a clamp of 50 reserves 66
    // entries.
    _bodyPartsFromPool.reserve(static_cast<std::size_t>(std::max(settings.partsCountClamp, 8)) + 16);
    _growingParts.reserve(static_cast<std::size_t>(std::max(settings.partsCountClamp, 8)) + 16);
    _currentBodyParts.reserve(static_cast<std::size_t>(std::max(settings.partsCountClamp, 8)) + 16);
}

void SnakeBodyController::InitializePersistentBodyParts() {
    // The whole list is filled before the loop, so the first part initialized already records the
    // full starting length in _maxPartsCount.
    _currentBodyParts.assign(persistentBodyParts.begin(), persistentBodyParts.end());
    _growingParts.clear();
    // Counting starts at 2, so with a frequency of 4 the third persistent part (c = 4) is the
    // first random one. A frequency of 0 turns random parts off and avoids a division by zero.
    int c = 2;
    for (SnakeBodyPart* part : persistentBodyParts) {
        if (!_ownerSnake || _ownerSnake->GetPlayerType() != PlayerType::LocalPlayer) part->transform()->SetLocalPosition(engine::Vector3::zero());
        const bool randomPart = settings.randomPartFrequency != 0 && c % settings.randomPartFrequency == 0;
        InitializeBodyPart(part, randomPart, 0.0f);
        ++c;
    }
}

void SnakeBodyController::InitializeBodyPart(SnakeBodyPart* part, bool randomPart, float delay) {
    part->gameObject()->SetActive(true);
    part->Initialize(_ownerSnake, _bodyEvolution ? _bodyEvolution->CurrentEvolutionIndex() : 0, randomPart);
    // Every part but the head is laid along the path, which places its collider with it.
    if (persistentBodyParts.empty() || part != persistentBodyParts.front()) part->StartPathPose();
    part->OnBeingEaten.Subscribe([this](const SnakeHitEventData& hit) { HandleOnBodyPartEaten(hit); });
    part->SetPhysics(true);
    _maxPartsCount = std::max(_maxPartsCount, static_cast<int>(_currentBodyParts.size()));
    part->StartGrowIn(delay, settings.bodyPartSpawnDuration);
    // A part is listed once at most; a second entry would make LateUpdate advance its grow-in
    // twice a frame.
    if (part->IsGrowingIn() && std::find(_growingParts.begin(), _growingParts.end(), part) == _growingParts.end()) _growingParts.push_back(part);
}

void SnakeBodyController::SpawnBodyParts(int count) {
    // The clamp is tested once per batch, not per part: with a clamp of 50, a body of 48 given 5
    // parts ends at 53, and the next call adds nothing.
    if (count <= 0 || static_cast<int>(_currentBodyParts.size()) >= settings.partsCountClamp) return;
    if (!_middleBodyPartPool) {
        engine::Log::Error("[SnakeBodyController] No body part pool; {0} parts not added on {1}", count, gameObject()->name());
        return;
    }
    for (int i = 0; i < count; ++i) {
        SnakeBodyPart* part = _middleBodyPartPool->Get(false);
        if (!part) continue;
        part->transform()->SetParent(transform(), false);
        // Membership in this list is what later tells a pooled part from a persistent one, so it
        // is recorded as soon as the part leaves the pool.
        _bodyPartsFromPool.push_back(part);
        const bool randomPart = settings.randomPartFrequency != 0 &&
                                (static_cast<int>(_currentBodyParts.size()) + 1) % settings.randomPartFrequency == 0;
        // Delays are staggered so that the batch grows in one part after another: at 0.1 s the
        // third part (i = 2) waits 0.2 s.
        InitializeBodyPart(part, randomPart, settings.bodyPartSpawnDelay * static_cast<float>(i));
        part->SetScale(0.0f);
        // The tail keeps the last place: in a body of head, A, tail the index is 2, giving head,
        // A, new part, tail.
        const std::size_t insertIndex = _currentBodyParts.empty() ? 0 : _currentBodyParts.size() - 1;
        if (_currentBodyParts.empty()) {
            engine::Log::Error("[SnakeBodyController] Error inserting body part: {0}, insertIndex: {1}, currentBodyPartsCount: {2}, {3} {4}",
                               "the body is empty", insertIndex, _currentBodyParts.size(), gameObject()->name(),
                               _ownerSnake && _ownerSnake->IsAlive());
            continue;
        }
        _currentBodyParts.insert(_currentBodyParts.begin() + static_cast<std::ptrdiff_t>(insertIndex), part);
    }
    OnSnakeBodyPartAdded.Invoke(count);
}

void SnakeBodyController::OnNutritionChanged(const NutritionChangeData& data) {
    // Counts calls, not the amount of nutrition. The counter is refilled even when the head is out
    // of view, so a wave that falls due off screen is skipped rather than postponed.
    if (--_piecesBeforeWaveEffect <= 0) {
        if (_waveEffectController) _piecesBeforeWaveEffect = settings.waveEffectSettings.InfluencePieceCount();
        if (_waveEffectController && _head && CameraHelper::IsObjectVisible(*_head, 0.0f)) {
            _waveEffectController->TriggerFoodEatenEffect(static_cast<int>(_currentBodyParts.size()));
        }
    }
    // Parts and evolution change before WriteVariables, so that both variables publish the state
    // after this meal. The wave above was started with the length before it.
    SpawnBodyParts(data.newBodyPartsCount);
    if (_bodyEvolution) _bodyEvolution->OnNutritionChanged(data);
    WriteVariables();
}

void SnakeBodyController::WriteVariables() {
    // This count includes the head, whereas PartsCount() leaves one part out.
    if (piecesCountVariable) piecesCountVariable->SetValue(static_cast<int>(_currentBodyParts.size()));
    if (evolutionIndexVariable && _bodyEvolution) evolutionIndexVariable->SetValue(_bodyEvolution->CurrentEvolutionIndex());
}

void SnakeBodyController::UpdateScale(float scale) {
    // Works as a rate: a larger setting eases faster. With 0.5 and a 0.02 s frame t is 0.01, so a
    // scale of 1 heading for 2 becomes 1.01. The clamp keeps a long frame from overshooting the
    // target.
    const float t = engine::Mathf::Clamp(settings._overallScaleSmoothTime * engine::Time::deltaTime(), 0.0f, 1.0f);
    for (SnakeBodyPart* part : _currentBodyParts) {
        // The part's Scale, read without the virtual call: every part every frame.
        const engine::Transform* scaleTransform = part->ScaleTransform();
        const float s = scaleTransform ? scaleTransform->localScale().x : 1.0f;
        part->SetScale(s + (scale - s) * t);
    }
}

void SnakeBodyController::Update() {
    if (!_ownerSnake || !_ownerSnake->IsAlive()) return;
    // Parts are placed first, so the visibility check at the end tests this frame's positions.
    _movement.Move(_currentBodyParts, engine::Time::deltaTime());
    if (_waveEffectController) {
        _waveEffectController->UpdateQueue();
        _waveEffectController->UpdateFoodScalingEffect(_currentBodyParts, engine::Time::deltaTime());
    }
    if (_bodyEvolution) _bodyEvolution->UpdateBlendShapeWeight();
    CheckRendererVisibility();
}

void SnakeBodyController::LateUpdate() {
    // Grow-ins run after the frame's thickness easing, as a tween of the part's scale would.
    const float dt = engine::Time::deltaTime();
    // Compacts the list in place: kept never passes the read position, so no entry is overwritten
    // before it is read, and the order stays.
    std::size_t kept = 0;
    for (SnakeBodyPart* part : _growingParts) {
        part->AdvanceGrowIn(dt);
        if (part->IsGrowingIn()) _growingParts[kept++] = part;
    }
    _growingParts.resize(kept);
}

void SnakeBodyController::CheckRendererVisibility() {
    const float now = static_cast<float>(engine::Time::time());
    if (now - _lastCheckRendererVisibilityTime < settings.rendererVisibilityCheckInterval) return;
    _lastCheckRendererVisibilityTime = now;
    // One projector serves the whole pass. The margin grows with the part: an offset of 0.1 at
    // scale 2 gives 0.2.
    const ViewportProjector projector(CameraHelper::MainCamera());
    for (SnakeBodyPart* part : _currentBodyParts) {
        part->SetModelVisibility(projector.IsVisible(part->transform()->position(), settings.rendererVisibilityCheckOffset * part->Scale()));
    }
}

void SnakeBodyController::HandleOnBodyPartEaten(const SnakeHitEventData& hit) {
    const auto found = std::find(_currentBodyParts.begin(), _currentBodyParts.end(), hit.hitBodyPart);
    // A part that has already left the body is ignored, so a repeated hit on it removes nothing.
    if (found == _currentBodyParts.end()) return;
    const int i = static_cast<int>(found - _currentBodyParts.begin());
    const int n = static_cast<int>(_currentBodyParts.size());
    // The tail survives a normal bite, so n - 1 - i covers the bitten part and those between it
    // and the tail. With n = 10, i = 6 and one extra part, r is 4: indices 8, 7, 6 and 5 go and
    // six parts remain.
    const int r = std::clamp(n - 1 - i + settings.addPartsToRemoveCount, 0, n);
    RemoveBodyParts(r);
    // Removing n - 1 parts reaches the head, which takes the tail with it. With n = 10 and one
    // extra part, a bite at index 1 gives r = 9 and kills, while index 2 gives 8 and leaves head
    // and tail. The old length is stored before the event, so a listener can already call
    // RestoreBodyParts.
    if (r >= n - 1) {
        _beforeDeathPartsCount = n;
        OnSnakeDied.Invoke(hit);
    }
    WriteVariables();
}

void SnakeBodyController::RemoveBodyParts(int count) {
    if (_currentBodyParts.empty() || count <= 0) return;
    // The emptiness test is repeated because disposing of the head empties the list in one step.
    for (int k = 0; k < count && !_currentBodyParts.empty(); ++k) RemoveLastBodyPart();
}

void SnakeBodyController::RemoveLastBodyPart() {
    // Picks the part just ahead of the tail; once only head and tail are left, that is the head.
    const std::size_t index = _currentBodyParts.size() >= 2 ? _currentBodyParts.size() - 2 : 0;
    DisposeBodyPart(_currentBodyParts[index], true);
}

void SnakeBodyController::DisposeBodyPart(SnakeBodyPart* part, bool raiseEvent) {
    // Must be worked out before the erase below, after which another part stands at the front.
    const bool isHead = !_currentBodyParts.empty() && _currentBodyParts.front() == part;
    part->Dispose();
    part->SetPhysics(false);
    // Listeners run while the part is still in the body list and not yet back in the pool.
    if (raiseEvent) OnBodyPartEaten.Invoke(part);
    const auto found = std::find(_currentBodyParts.begin(), _currentBodyParts.end(), part);
    if (found != _currentBodyParts.end()) _currentBodyParts.erase(found);
    // Otherwise LateUpdate would go on advancing a part that has left the body.
    std::erase(_growingParts, part);
    const auto pooled = std::find(_bodyPartsFromPool.begin(), _bodyPartsFromPool.end(), part);
    if (pooled == _bodyPartsFromPool.end()) {
        // Persistent parts stay with the snake and are only switched off; InitializeBodyPart
        // switches them on again.
        part->gameObject()->SetActive(false);
    } else {
        *pooled = _bodyPartsFromPool.back();
        _bodyPartsFromPool.pop_back();
        if (_middleBodyPartPool) _middleBodyPartPool->ReturnToPool(part);
    }
    // Without a head the rest cannot stay: each call removes the new front part, which counts as
    // the head in turn, until the body is empty. These parts raise no OnBodyPartEaten.
    if (isHead && !_currentBodyParts.empty()) DisposeBodyPart(_currentBodyParts.front(), false);
}

void SnakeBodyController::ForceDie() {
    if (_currentBodyParts.empty()) return;
    // A hit on index 0 yields the largest removal, so it follows the same death path as a bite.
    HandleOnBodyPartEaten(SnakeHitEventData{_ownerSnake, _ownerSnake, _currentBodyParts.front()});
}

void SnakeBodyController::RestoreBodyParts() {
    InitializePersistentBodyParts();
    // A body of 10 with 3 persistent parts regrows 7. A difference of zero or less spawns nothing.
    const int d = _beforeDeathPartsCount - static_cast<int>(_currentBodyParts.size());
    SpawnBodyParts(d);
    engine::Log::Info("[SnakeBodyController] Restored body parts {0}", d);
}

void SnakeBodyController::OnHitWithProjectile() {
    for (SnakeBodyPart* part : _currentBodyParts) part->OnHitWithProjectile();
}

void SnakeBodyController::Dispose() {
    // Pooled parts are in both lists, so they are disposed here before the next loop hands them
    // back.
    for (SnakeBodyPart* part : _currentBodyParts) part->Dispose();
    for (SnakeBodyPart* part : _bodyPartsFromPool) {
        if (_middleBodyPartPool) _middleBodyPartPool->ReturnToPool(part);
    }
    _bodyPartsFromPool.clear();
    _currentBodyParts.clear();
    _growingParts.clear();
}

void SnakeBodyController::OnDestroy() {
    // Only forgets the pointers; unlike Dispose, it calls neither the parts nor the pool.
    _bodyPartsFromPool.clear();
    _currentBodyParts.clear();
    _growingParts.clear();
}

float SnakeBodyController::BodyPartsCountProgress() const {
    // Can exceed 1, since a batch may pass the clamp: 53 parts against 50 give 1.06. A clamp of 0
    // gives 0 instead of a division by zero.
    return settings.partsCountClamp != 0 ? static_cast<float>(_currentBodyParts.size()) / static_cast<float>(settings.partsCountClamp) : 0.0f;
}

} // namespace game
