#pragma once

#include "game/Components/AbstractFactory/Core/IAbstractFactory.h"
#include "game/Scripts/Core/Gameplay/Boosters/BoosterType.h"
#include "game/Scripts/Core/Gameplay/Collectables/SnakeCollectableProcessor.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakeInitialize.h"
#include "game/Scripts/Core/Gameplay/Snake/IStateChangeable.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeEvent.h"
#include "game/Scripts/Core/Gameplay/Speed/SpeedCalculators.h"
#include "game/Components/AudioComponent/Core/SoundClipType.h"

#include "engine/di/DiContainer.h"
#include "engine/signals/Signal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

class BaseBooster;
class BoosterRequestEvent;
class BoostersCollection;
class IAudioPlayer;
class SnakeController;
struct BoosterRequestEventData;

// The sound of a started booster.
struct BoosterCollectSoundData {
    BoosterType boosterType = BoosterType::Unknown;
    SoundClipType soundClipType = SoundClipType::Unknown;
    void Deserialize(const engine::AssetReader& reader);
};

// Runs a snake's timed boosters. A swallowed booster pickup starts its booster for
// groundBoosterDuration seconds (or adds them to a running one); a request of the boosters view
// starts it for its config's duration (a request during a run of the same booster adds nothing).
// One booster object per type is made when the snake is initialised (for every booster of the
// boosters collection; any other type on first use) and kept until this processor is destroyed, so
// a pickup in the middle of play makes nothing.
//
// When the snake goes back to its pool (switched off and not alive), every running booster ends
// at once: a later life starts with no booster and with nothing taken off its fresh score.
class BoostersProcessor : public SnakeCollectableProcessor, public ISnakeInitialize, public IStateChangeable, public ISpeedBoosterState {
public:
    using Factory = IAbstractFactory<BaseBooster, BoosterType>;

    SnakeEvent<BoosterType> OnBoosterActivated;
    SnakeEvent<BoosterType> OnBoosterDeactivated;

    float groundBoosterDuration = 5.0f;
    // Linked on the player's snake only (not owned).
    BoosterRequestEvent* boosterRequestEvent = nullptr;
    std::vector<BoosterCollectSoundData> boosterCollectSoundDatas;

    // Injection: the base's, then Construct.
    void InjectDependencies(engine::DiContainer& container) override;
    void Construct(engine::Optional<Factory> factory, engine::Optional<IAudioPlayer> audioPlayer,
                   engine::Optional<BoostersCollection> collection);

    CollectableType Type() const override { return CollectableType::Booster; }
    // A booster pickup starts (or lengthens) its booster by groundBoosterDuration.
    void Process(BaseCollectable* collectable) override;
    // Once per snake object: keeps the snake, makes the boosters of the collection and follows
    // the request event when one is linked.
    void Initialize(SnakeController* snake) override;
    // Off while the snake is not alive (back in its pool): every running booster ends.
    void SetState(bool state) override;
    // The request of the boosters view: a run of the config's duration.
    void OnBoosterRequest(const BoosterRequestEventData& data);
    // Starts the booster for `duration` (0: its config's) or adds the time to a running one,
    // then plays its sound. Nothing for a type the factory cannot make.
    void TryActivateBooster(BoosterType type, float duration);
    // Whether that booster runs (it is made when needed).
    bool IsBoosterActive(BoosterType type);
    bool IsSpeedBoosterActive() const override;
    // The booster of that type, made, initialised and followed on first use; null when the
    // factory cannot make it.
    BaseBooster* GetBooster(BoosterType type);
    // The booster already made for that type, or null.
    BaseBooster* FindBooster(BoosterType type) const;

protected:
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void Forget(BaseBooster* booster);
    void PlaySound(BoosterType type);

    // The booster made for a type and the token of its deactivation handler.
    struct BoosterSlot {
        BaseBooster* booster = nullptr;
        std::uint64_t deactivationToken = 0;
    };
    // One slot per booster type in the order of the types (Unknown first), read by every snake
    // every frame (the speed booster): in place, not in a tree of nodes.
    static constexpr std::size_t BOOSTER_SLOTS = 4;
    static constexpr std::size_t BoosterSlotOf(BoosterType type) { return static_cast<std::size_t>(static_cast<int>(type) + 1); }
    static BoosterType BoosterTypeOf(std::size_t index) { return static_cast<BoosterType>(static_cast<int>(index) - 1); }

    SnakeController* _snakeController = nullptr;
    std::array<BoosterSlot, BOOSTER_SLOTS> _activeBoosters{};
    Factory* _boosterFactory = nullptr;
    IAudioPlayer* _audioPlayer = nullptr;
    BoostersCollection* _collection = nullptr;
    engine::SubscriptionToken _requestToken = 0;
};

} // namespace game
