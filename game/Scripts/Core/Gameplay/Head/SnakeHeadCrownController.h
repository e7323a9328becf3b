#pragma once

#include "game/Components/Updater/UpdaterType.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"

#include <cstdint>

namespace engine {
class Transform;
}

namespace game {

class IBotSnakesGetter;
class ILocalSnakeGetter;
class IUpdater;
class SnakeController;

// Shows the crown on the head of the biggest snake, checked on the round updater at most once
// per `crownUpdateInterval`. The round handler is added once per head, however often its snake
// is spawned again, and removed when the head is destroyed.
class SnakeHeadCrownController : public engine::Component {
public:
    // Injection: the base's, then Construct with its dependencies resolved.
    void InjectDependencies(engine::DiContainer& container) override;

    engine::Transform* crown = nullptr;
    float crownUpdateInterval = 0.5f;

    // Injection; every dependency may be absent (the lobby has no round).
    void Construct(engine::Optional<IBotSnakesGetter> botSnakesGetter, engine::Optional<IUpdater, UpdaterType::OnlyRound> updater,
                   engine::Optional<ILocalSnakeGetter> localSnakeGetter);
    // Takes the owner and makes sure the round handler is added.
    void Initialize(SnakeController* owner);
    // The check itself (normally from the round updater).
    void UpdateCrown();
    bool IsCrownActive() const { return _isCrownActive; }
    // The number of round handlers this controller has added (0 or 1).
    int SubscriptionCount() const { return _updaterToken != 0 ? 1 : 0; }

protected:
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    void OnRoundUpdate();
    void SetCrown(bool show);

    IBotSnakesGetter* _botSnakesGetter = nullptr;
    ILocalSnakeGetter* _localSnakeGetter = nullptr;
    IUpdater* _updater = nullptr;
    // The updater is a scene object; the handler is removed only while it still exists.
    engine::Ref<engine::Component> _updaterObject;
    SnakeController* _ownerSnake = nullptr;
    float _lastCrownUpdateTime = -1000.0f;
    bool _isCrownActive = false;
    std::uint64_t _updaterToken = 0;
};

} // namespace game
