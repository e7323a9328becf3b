#pragma once

#include "game/Components/Pool/PoolComponent.h"
#include "game/Scripts/Core/Gameplay/Snake/PlayerType.h"

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class CategoryInstance;
class ShopData;
class Skin;
class SnakeBodyPart;
class SnakeController;
class SnakeSkinConfig;
class SubCategory;

// Where the level's snakes come from.
//   {"$type": "SnakeSpawnerConfig", "localSnakeTemplate": "Snake/PlayerSnake", ...,
//    "fallbackBotSkins": [{"$ref": "Gameplay/Snake/Skins/Moss"}]}
// Bots need a skin: a configuration with neither bot sub-categories nor fallback skins is
// refused at load.
class SnakeSpawnerConfig : public engine::Asset {
public:
    std::string localSnakeTemplate = "Snake/PlayerSnake";
    std::string botSnakeTemplate = "Snake/BotSnake";
    std::string middleBodyPartTemplate = "Snake/MiddleBodyPart";
    ShopData* shopData = nullptr;
    std::vector<SubCategory*> botSkinSubCategories;
    CategoryInstance* skinCategory = nullptr;
    // Bot skins used when the shop gives none.
    std::vector<SnakeSkinConfig*> fallbackBotSkins;
    int middleBodyPartPoolSize = 800;
    // Body models each skin a bot may wear makes at load (of its template and of each variant), for
    // pooled parts that never showed a model: growing into them then makes no model.
    int reservedBodyModelsPerBotSkin = 0;
    // Head and tail models each skin a bot may wear makes at load: a bot entering the arena in a
    // skin whose models other bots wear then makes none. As many as there are snakes in the pools
    // leaves no spawn making one.
    int reservedHeadAndTailModelsPerBotSkin = 0;
    int localSnakePoolSize = 1;
    int botSnakePoolSize = 20;

    void Deserialize(const engine::AssetReader& reader) override;
};

// Keeps the pools of the level's snakes and body parts and spawns a snake with a position, yaw,
// nickname, skin, bot type and initial score. A spawned snake is switched off and not alive;
// the caller switches it on (or the level-started event does).
class SnakeSpawner : public engine::Component {
public:
    // Injection: the base's, then Construct with its dependencies resolved.
    void InjectDependencies(engine::DiContainer& container) override;

    SnakeSpawnerConfig* config = nullptr;
    engine::Transform* snakeContainer = nullptr;

    // Builds the three pools (parts without injection, snakes injected by the container).
    void Construct(engine::DiContainer* container);
    SnakeController* SpawnSnake(PlayerType playerType, const engine::Vector3& position, const std::string& nickname, Skin* skin, float yaw,
                                BotType botType, int initialScore);
    // Back to the pool of its player type; nothing for null.
    void ReturnSnakeToPool(SnakeController* snake);
    // A random skin of the bot sub-categories (else of the fallback list), or null.
    SnakeSkinConfig* RandomBotSkin() const;
    // Every skin RandomBotSkin may answer.
    std::vector<SnakeSkinConfig*> BotSkins() const;

    PoolComponent<SnakeBodyPart>& MiddleBodyPartPool() { return _middleBodyPartPool; }
    PoolComponent<SnakeController>& LocalSnakePool() { return _localSnakePool; }
    PoolComponent<SnakeController>& BotSnakePool() { return _botSnakePool; }
    int SnakeCounter() const { return snakeCounter; }

protected:
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    PoolComponent<SnakeBodyPart> _middleBodyPartPool;
    PoolComponent<SnakeController> _localSnakePool;
    PoolComponent<SnakeController> _botSnakePool;
    engine::DiContainer* _container = nullptr;
    int snakeCounter = 0;
    bool _playerSkinReserved = false;
    bool _built = false;
};

} // namespace game
