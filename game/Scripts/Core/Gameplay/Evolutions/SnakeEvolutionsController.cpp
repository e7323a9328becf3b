/*
 * Keeps a snake's running evolutions in step with the equipped products of its list. AddTo
 * attaches the component, fills the list and injects the factory; Initialize then supplies the
 * snake, and until that has happened the local-player check fails and nothing starts by itself.
 * Switching the snake on and the equip announcements both lead to TryGetEvolution, which makes an
 * evolution on first request and keeps it in `_activeEvolutions`. That map holds the evolutions
 * made, whether or not they are active at the moment.
 */
#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolutionsController.h"

#include "game/Components/PurchaseableEntities/EquippablePurchaseable.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"
#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolution.h"
#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolutionsConfig.h"
#include "game/Scripts/Core/Gameplay/Snake/PlayerType.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

#include <exception>

namespace game {

// A second call for the same snake returns the first controller as it is, without loading the list
// or injecting again.
SnakeEvolutionsController* SnakeEvolutionsController::AddTo(engine::GameObject* snake, engine::DiContainer& container) {
    if (!snake) return nullptr;
    if (auto* existing = snake->GetComponent<SnakeEvolutionsController>()) return existing;
    auto* controller = snake->AddComponent<SnakeEvolutionsController>();
    if (engine::AssetRegistry::Exists(EvolutionsListPath)) {
        if (auto* list = engine::AssetRegistry::Load<SnakeEvolutionsConfig>(EvolutionsListPath)) controller->evolutionConfigs = list->evolutionConfigs;
    }
    container.Inject(controller);
    return controller;
}

void SnakeEvolutionsController::InjectDependencies(engine::DiContainer& container) {
    engine::Component::InjectDependencies(container);
    container.CallConstruct(this, &SnakeEvolutionsController::Construct);
}

// For a snake that is not the local player's this stops after storing the pointer: no subscription
// is made and `_isSwitchedOn` stays as it was.
void SnakeEvolutionsController::Initialize(SnakeController* snake) {
    _snakeController = snake;
    if (!IsLocalPlayer()) return;
    // A token of 0 means "not subscribed", so a repeated Initialize does not register the handler
    // twice.
    if (_equippedToken == 0) _equippedToken = EquippablePurchaseable::OnEquipped.Subscribe([this](EquippablePurchaseable* p) { OnEquipped(p); });
    if (_unequippedToken == 0) {
        _unequippedToken = EquippablePurchaseable::OnUnequipped.Subscribe([this](EquippablePurchaseable* p) { OnUnequipped(p); });
    }
    _isSwitchedOn = true;
    ActivateAvailableEvolutions();
}

// The flag changes first because OnEquipped and OnUnequipped read it to decide whether to act.
// Switching off does not check for the local player; it simply goes through whatever evolutions
// were made.
void SnakeEvolutionsController::SetState(bool state) {
    _isSwitchedOn = state;
    if (state) ActivateAvailableEvolutions();
    else OnSnakeDied();
    if (IsLocalPlayer()) engine::Log::Info("SnakeEvolutionsController: SetState {0}", state ? "True" : "False");
}

void SnakeEvolutionsController::ActivateAvailableEvolutions() {
    if (!IsLocalPlayer()) return;
    // A copy: an evolution switched on may not change the list under the loop.
    const std::vector<EvolutionProduct*> products = evolutionConfigs;
    for (EvolutionProduct* product : products) {
        if (product && product->IsEquipped()) ActivateEvolution(product->EvolutionType());
    }
}

// Makes the evolution when needed, and does nothing to one already running, so an announcement
// followed by a switch-on does not activate it twice.
void SnakeEvolutionsController::ActivateEvolution(SnakeEvolutionType type) {
    SnakeEvolution* evolution = TryGetEvolution(type);
    if (evolution && !evolution->IsActive()) evolution->Activate();
}

void SnakeEvolutionsController::DeactivateEvolution(SnakeEvolutionType type) {
    if (SnakeEvolution* evolution = TryGetEvolution(type)) evolution->Deactivate();
}

// Asks the product, not the running evolution, so it can be true while the snake is switched off
// and the evolution is inactive.
bool SnakeEvolutionsController::IsEvolutionActive(SnakeEvolutionType type) const {
    const EvolutionProduct* product = GetEvolutionConfig(type);
    return product && product->IsEquipped();
}

// `evolution` is written on both paths, so a caller's old pointer is replaced by null when the
// kind has not been made.
bool SnakeEvolutionsController::GetEvolutionByType(SnakeEvolutionType type, SnakeEvolution*& evolution) const {
    const auto found = _activeEvolutions.find(type);
    evolution = found == _activeEvolutions.end() ? nullptr : found->second;
    return evolution != nullptr;
}

// The map holds plain pointers, so an evolution must be dropped here before it is freed, or a
// later lookup would return a dangling one.
void SnakeEvolutionsController::Forget(SnakeEvolution* evolution) {
    std::erase_if(_activeEvolutions, [evolution](const auto& entry) { return entry.second == evolution; });
}

// The handlers capture `this`; left subscribed, they would be called on a destroyed component.
void SnakeEvolutionsController::OnDestroy() {
    if (_equippedToken != 0) EquippablePurchaseable::OnEquipped.Unsubscribe(_equippedToken);
    if (_unequippedToken != 0) EquippablePurchaseable::OnUnequipped.Unsubscribe(_unequippedToken);
    _equippedToken = 0;
    _unequippedToken = 0;
}

bool SnakeEvolutionsController::IsLocalPlayer() const {
    return _snakeController && _snakeController->GetPlayerType() == PlayerType::LocalPlayer;
}

// A cached evolution is returned without looking at the list again, so changing `evolutionConfigs`
// later does not affect kinds already made.
SnakeEvolution* SnakeEvolutionsController::TryGetEvolution(SnakeEvolutionType type) {
    if (const auto found = _activeEvolutions.find(type); found != _activeEvolutions.end()) return found->second;
    EvolutionProduct* product = GetEvolutionConfig(type);
    if (!product || !_evolutionFactory) return nullptr;
    SnakeEvolution* evolution = _evolutionFactory->Create(type);
    if (!evolution) return nullptr;
    try {
        evolution->Initialize(_snakeController, product);
    } catch (const std::exception& error) {
        // A product of the wrong kind: that evolution is not made, the others still run.
        engine::Log::Error("[SnakeEvolutionsController] {0}; no {1} evolution is made", error.what(), EnumName(type));
        return nullptr;
    }
    // Stored only after Initialize has succeeded, so a failed kind leaves no entry and the next
    // request tries again.
    _activeEvolutions[type] = evolution;
    return evolution;
}

EvolutionProduct* SnakeEvolutionsController::GetEvolutionConfig(SnakeEvolutionType type) const {
    for (EvolutionProduct* product : evolutionConfigs) {
        // With two products of one kind in the list, the first one wins.
        if (product && product->EvolutionType() == type) return product;
    }
    engine::Log::Error("Evolution config not found for type: {0}", EnumName(type));
    return nullptr;
}

void SnakeEvolutionsController::OnSnakeDied() {
    // Over a copy, so an evolution that changes the map while switching off cannot break the loop.
    const auto evolutions = _activeEvolutions;
    for (const auto& [type, evolution] : evolutions) evolution->Deactivate();
}

void SnakeEvolutionsController::OnEquipped(EquippablePurchaseable* product) {
    auto* evolution = dynamic_cast<EvolutionProduct*>(product);
    // The announcements carry equippable products of other kinds too, for which the cast gives
    // null. While the snake is switched off the change is ignored, because the next switch-on
    // reads IsEquipped afresh.
    if (!evolution || !_isSwitchedOn) return;
    ActivateEvolution(evolution->EvolutionType());
}

void SnakeEvolutionsController::OnUnequipped(EquippablePurchaseable* product) {
    auto* evolution = dynamic_cast<EvolutionProduct*>(product);
    if (!evolution || !_isSwitchedOn) return;
    if (SnakeEvolution* made = TryGetEvolution(evolution->EvolutionType())) made->Deactivate();
}

} // namespace game
