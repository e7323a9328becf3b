#pragma once

#include "game/Components/AbstractFactory/Core/IAbstractFactory.h"
#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolutionType.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakeInitialize.h"
#include "game/Scripts/Core/Gameplay/Snake/IStateChangeable.h"
#include "game/Scripts/Core/Gameplay/Speed/SpeedCalculators.h"

#include "engine/core/Component.h"
#include "engine/signals/Signal.h"

#include <map>
#include <vector>

namespace engine {
class DiContainer;
class GameObject;
} // namespace engine

namespace game {

class EquippablePurchaseable;
class EvolutionProduct;
class SnakeController;
class SnakeEvolution;

// Turns the equipped evolution products into running evolutions on the local player's snake (in
// a level and the lobby's display snake); every other snake ignores its list. The equipped ones
// start, in the order of `evolutionConfigs`, at the snake's first initialisation and whenever its
// components are switched on; all stop when they are switched off (death, back to the pool);
// equipping or unequipping in the shop while the snake is switched on starts or stops that one at
// once (while it is off, the next switch-on picks the change up). One evolution per kind is made,
// the first time the kind is asked for, and kept for the snake's life.
class SnakeEvolutionsController : public engine::Component, public ISnakeInitialize, public IStateChangeable, public ILegsEvolutionState {
public:
    using Factory = IAbstractFactory<SnakeEvolution, SnakeEvolutionType>;

    // The list the snake templates give every snake ("Gameplay/Snake/Evolutions/SnakeEvolutions").
    static constexpr const char* EvolutionsListPath = "Gameplay/Snake/Evolutions/SnakeEvolutions";

    // The products this snake may run, in the order they are switched on (assets, not owned).
    std::vector<EvolutionProduct*> evolutionConfigs;

    // Gives `snake` a controller when it has none (its list from EvolutionsListPath when that asset
    // exists) and injects it from `container`; answers the snake's controller (null without a snake).
    static SnakeEvolutionsController* AddTo(engine::GameObject* snake, engine::DiContainer& container);

    // Injection: the base's, then Construct.
    void InjectDependencies(engine::DiContainer& container) override;
    void Construct(Factory* evolutionFactory) { _evolutionFactory = evolutionFactory; }

    // Once per snake object, at its first initialisation: keeps the snake; for the local player's
    // snake, follows the shop's equip announcements and switches the equipped evolutions on.
    void Initialize(SnakeController* snake) override;
    // On: the equipped evolutions on; off: every evolution off. Logged for the player's snake.
    void SetState(bool state) override;

    // Each equipped product of the list, in order, gets ActivateEvolution (the player's snake only).
    void ActivateAvailableEvolutions();
    // The kind's evolution (made when needed) is switched on unless it already is.
    void ActivateEvolution(SnakeEvolutionType type);
    // The kind's evolution (made when needed, so a kind never switched on is made, inactive) is
    // switched off.
    void DeactivateEvolution(SnakeEvolutionType type);

    // Whether the list's product of that kind is equipped; false (logged) when the list has none.
    bool IsEvolutionActive(SnakeEvolutionType type) const;
    // The evolution made for that kind, if any (none is made here).
    bool GetEvolutionByType(SnakeEvolutionType type, SnakeEvolution*& evolution) const;
    bool IsLegsEvolutionActive() const override { return IsEvolutionActive(SnakeEvolutionType::Legs); }
    // The evolutions made so far, by kind.
    const std::map<SnakeEvolutionType, SnakeEvolution*>& Evolutions() const { return _activeEvolutions; }

    // An evolution being freed by its container: it is dropped from the map.
    void Forget(SnakeEvolution* evolution);

protected:
    // Leaves the shop's announcements.
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    bool IsLocalPlayer() const;
    // The kind's evolution: the one made before, else a new one from the factory initialised with
    // the snake and the list's product; none without a product, a binding or a sound product.
    SnakeEvolution* TryGetEvolution(SnakeEvolutionType type);
    // The first product of the list of that kind; logs and answers null when there is none.
    EvolutionProduct* GetEvolutionConfig(SnakeEvolutionType type) const;
    void OnSnakeDied();
    void OnEquipped(EquippablePurchaseable* product);
    void OnUnequipped(EquippablePurchaseable* product);

    SnakeController* _snakeController = nullptr;
    Factory* _evolutionFactory = nullptr;
    std::map<SnakeEvolutionType, SnakeEvolution*> _activeEvolutions;
    engine::SubscriptionToken _equippedToken = 0;
    engine::SubscriptionToken _unequippedToken = 0;
    bool _isSwitchedOn = false;
};

} // namespace game
