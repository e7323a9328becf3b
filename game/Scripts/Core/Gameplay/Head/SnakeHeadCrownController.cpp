#include "game/Scripts/Core/Gameplay/Head/SnakeHeadCrownController.h"

#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace game {

void SnakeHeadCrownController::InjectDependencies(engine::DiContainer& container) {
    engine::Component::InjectDependencies(container);
    container.CallConstruct(this, &SnakeHeadCrownController::Construct);
}

void SnakeHeadCrownController::Construct(engine::Optional<IBotSnakesGetter> botSnakesGetter,
                                         engine::Optional<IUpdater, UpdaterType::OnlyRound> updater,
                                         engine::Optional<ILocalSnakeGetter> localSnakeGetter) {
    _botSnakesGetter = botSnakesGetter.Get();
    _updater = updater.Get();
    _updaterObject = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(_updater));
    _localSnakeGetter = localSnakeGetter.Get();
}

void SnakeHeadCrownController::Initialize(SnakeController* owner) {
    _ownerSnake = owner;
    if (_updater && _updaterObject.IsAlive() && _updaterToken == 0) _updaterToken = _updater->OnUpdate().Add([this] { OnRoundUpdate(); });
}

void SnakeHeadCrownController::OnDestroy() {
    if (_updater && _updaterToken != 0 && _updaterObject.IsAlive()) _updater->OnUpdate().Remove(_updaterToken);
    _updaterToken = 0;
}

void SnakeHeadCrownController::OnRoundUpdate() {
    const float now = static_cast<float>(engine::Time::time());
    if (now - _lastCrownUpdateTime <= crownUpdateInterval) return;
    _lastCrownUpdateTime = now;
    UpdateCrown();
}

void SnakeHeadCrownController::UpdateCrown() {
    if (!_ownerSnake) return;
    const float my = _ownerSnake->GetNutritionScore(true);
    const SnakeController* player = _localSnakeGetter ? _localSnakeGetter->GetLocalSnake() : nullptr;
    const float playerScore = player ? player->GetNutritionScore(true) : 0.0f;
    // The first bot of the highest score (a stable sort's first entry), without sorting.
    const SnakeController* topBot = nullptr;
    float topScore = 0.0f;
    bool botAbove = false;
    if (_botSnakesGetter) {
        for (const SnakeController* bot : _botSnakesGetter->GetBotSnakes()) {
            if (!bot) continue;
            const float score = bot->GetNutritionScore(true);
            if (score > my) botAbove = true;
            if (!topBot || score > topScore) {
                topBot = bot;
                topScore = score;
            }
        }
    }
    bool show = false;
    if (_ownerSnake->GetPlayerType() == PlayerType::LocalPlayer) show = !botAbove;
    else show = playerScore <= my && topBot == _ownerSnake;
    SetCrown(show);
}

void SnakeHeadCrownController::SetCrown(bool show) {
    if (show == _isCrownActive) return;
    _isCrownActive = show;
    if (!crown) return;
    if (show && !crown->gameObject()->activeSelf()) crown->gameObject()->SetActive(true);
    engine::TweenManager::Kill(crown);
    engine::Ref<engine::Transform> target(crown);
    auto tween = engine::Tweens::Scale(crown, show ? 1.0f : 0.0f, 0.5f);
    if (!show) {
        tween->OnComplete([target] {
            if (engine::Transform* t = target.Get()) t->gameObject()->SetActive(false);
        });
    }
}

} // namespace game
