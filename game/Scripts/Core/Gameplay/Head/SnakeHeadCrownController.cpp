/*
 * Decides at a limited rate whether a snake's head wears the crown, and scales the crown in or out
 * when the answer changes. The round updater's event drives OnRoundUpdate, which checks the time
 * and calls UpdateCrown; that compares nutrition scores and hands the result to SetCrown.
 * Construct has to run before Initialize, because the handler is added only if an updater has
 * already been injected. The best bot comes from a cache shared by the controllers.
 */
#include "game/Scripts/Core/Gameplay/Head/SnakeHeadCrownController.h"

#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Core/Gameplay/Growth/FoodProcessor.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

// The first bot of the highest score (a stable sort's first entry), worked out once per frame
// and list and shared by every head that checks in that frame: the checks of many heads cost
// one pass over the bots instead of one each.
struct TopBot {
    const IBotSnakesGetter* getter = nullptr;
    std::int64_t frame = -1;
    // A changed counter forces a new pass even within the same frame.
    std::uint64_t scoreChanges = 0;
    const void* listData = nullptr;
    std::size_t listSize = 0;
    // Tells whether the cached bot still exists, which the raw botPointer cannot. A null
    // botPointer means that the pass found no bot at all.
    engine::Ref<engine::Component> bot;
    const SnakeController* botPointer = nullptr;
    float score = 0.0f;
};

TopBot g_topBot;

// Reuses the stored result while the getter, frame, score counter and list all match, otherwise
// scans the whole list. The returned reference points into the shared cache, which the next scan
// overwrites, so read it at once.
const TopBot& FindTopBot(const IBotSnakesGetter& getter) {
    const std::vector<SnakeController*>& bots = getter.GetBotSnakes();
    const std::int64_t frame = engine::Time::frameCount();
    const std::uint64_t scoreChanges = FoodProcessor::ScoreChanges();
    TopBot& top = g_topBot;
    // A dead top bot means the cache outlived its world.
    const bool same = top.getter == &getter && top.frame == frame && top.scoreChanges == scoreChanges && top.listData == bots.data() && top.listSize == bots.size() &&
                      (top.botPointer == nullptr || top.bot.IsAlive());
    if (same) return top;
    // The fields not listed return to their defaults, so the scan starts without a winner.
    top = TopBot{&getter, frame, scoreChanges, bots.data(), bots.size()};
    for (const SnakeController* bot : bots) {
        if (!bot) continue;
        const float score = bot->GetNutritionScore(true);
        // The first bot is taken whatever its score. After that only a strictly higher score wins,
        // so with 50, 80, 80 the second entry stays.
        if (!top.botPointer || score > top.score) {
            top.botPointer = bot;
            top.score = score;
        }
    }
    top.bot = engine::Ref<engine::Component>(const_cast<SnakeController*>(top.botPointer));
    return top;
}

} // namespace

void SnakeHeadCrownController::InjectDependencies(engine::DiContainer& container) {
    engine::Component::InjectDependencies(container);
    container.CallConstruct(this, &SnakeHeadCrownController::Construct);
}

void SnakeHeadCrownController::Construct(engine::Optional<IBotSnakesGetter> botSnakesGetter,
                                         engine::Optional<IUpdater, UpdaterType::OnlyRound> updater,
                                         engine::Optional<ILocalSnakeGetter> localSnakeGetter) {
    _botSnakesGetter = botSnakesGetter.Get();
    _updater = updater.Get();
    // The interface pointer cannot tell whether its object was destroyed, so the same object is
    // also tracked as a component.
    _updaterObject = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(_updater));
    _localSnakeGetter = localSnakeGetter.Get();
}

void SnakeHeadCrownController::Initialize(SnakeController* owner) {
    _ownerSnake = owner;
    // A nonzero token marks an added handler, so a repeated call only replaces the owner.
    if (_updater && _updaterObject.IsAlive() && _updaterToken == 0) _updaterToken = _updater->OnUpdate().Add([this] { OnRoundUpdate(); });
}

void SnakeHeadCrownController::OnDestroy() {
    // The handler captures this, so it must be removed before the controller is gone.
    if (_updater && _updaterToken != 0 && _updaterObject.IsAlive()) _updater->OnUpdate().Remove(_updaterToken);
    _updaterToken = 0;
}

void SnakeHeadCrownController::OnRoundUpdate() {
    const float now = static_cast<float>(engine::Time::time());
    // With an interval of 0.5 and a check at 10.0, the next one runs once the time is past 10.5.
    if (now - _lastCrownUpdateTime <= crownUpdateInterval) return;
    _lastCrownUpdateTime = now;
    UpdateCrown();
}

void SnakeHeadCrownController::UpdateCrown() {
    if (!_ownerSnake) return;
    const float my = _ownerSnake->GetNutritionScore(true);
    const SnakeController* player = _localSnakeGetter ? _localSnakeGetter->GetLocalSnake() : nullptr;
    const float playerScore = player ? player->GetNutritionScore(true) : 0.0f;
    const SnakeController* topBot = nullptr;
    bool botAbove = false;
    if (_botSnakesGetter) {
        const TopBot& top = FindTopBot(*_botSnakesGetter);
        topBot = top.botPointer;
        // Some bot is above this snake exactly when the best one is.
        botAbove = topBot && top.score > my;
    }
    bool show = false;
    // The local player loses the crown only to a strictly higher bot. Another snake must be the
    // top bot itself and reach at least the player's score: with a player at 120 and bots at 90
    // and 150, the bot at 150 gets it.
    if (_ownerSnake->GetPlayerType() == PlayerType::LocalPlayer) show = !botAbove;
    else show = playerScore <= my && topBot == _ownerSnake;
    SetCrown(show);
}

void SnakeHeadCrownController::SetCrown(bool show) {
    // Without this exit every check would restart the tween.
    if (show == _isCrownActive) return;
    _isCrownActive = show;
    if (!crown) return;
    // A finished shrink leaves the object inactive, so it is switched on before it grows.
    if (show && !crown->gameObject()->activeSelf()) crown->gameObject()->SetActive(true);
    engine::TweenManager::Kill(crown);
    engine::Ref<engine::Transform> target(crown);
    auto tween = engine::Tweens::Scale(crown, show ? 1.0f : 0.0f, 0.5f);
    if (!show) {
        // The crown can be destroyed during the half second of shrinking, so the callback goes
        // through a reference.
        tween->OnComplete([target] {
            if (engine::Transform* t = target.Get()) t->gameObject()->SetActive(false);
        });
    }
}

} // namespace game
