/*
 * Builds the level's pools once at injection and then serves snakes from them. Construct fills the
 * body part pool, has the bot skins reserve models, fills the two snake pools and only then marks
 * the spawner as built; spawning and teardown both check that mark. A spawn picks the pool by
 * player type, places the snake, settles its skin and initialises it with the shared part pool.
 * Returning a snake reads the player type again to find the same pool.
 */
#include "game/Scripts/Core/Gameplay/Snake/SnakeSpawner.h"

#include "game/Components/Pool/PoolWarmUp.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Shop/CategoryInstance.h"
#include "game/Scripts/Core/Shop/ItemData.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Core/Shop/SubCategory.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"

#include <algorithm>

namespace game {

void SnakeSpawner::InjectDependencies(engine::DiContainer& container) {
    engine::Component::InjectDependencies(container);
    container.CallConstruct(this, &SnakeSpawner::Construct);
}

void SnakeSpawnerConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("localSnakeTemplate", localSnakeTemplate);
    reader.Read("botSnakeTemplate", botSnakeTemplate);
    reader.Read("middleBodyPartTemplate", middleBodyPartTemplate);
    reader.ReadRef("shopData", shopData);
    reader.Read("botSkinSubCategories", botSkinSubCategories);
    reader.ReadRef("skinCategory", skinCategory);
    reader.Read("fallbackBotSkins", fallbackBotSkins);
    reader.Read("middleBodyPartPoolSize", middleBodyPartPoolSize);
    reader.Read("reservedBodyModelsPerBotSkin", reservedBodyModelsPerBotSkin);
    reader.Read("reservedHeadAndTailModelsPerBotSkin", reservedHeadAndTailModelsPerBotSkin);
    reader.Read("localSnakePoolSize", localSnakePoolSize);
    reader.Read("botSnakePoolSize", botSnakePoolSize);
    // Null entries go first, so a list holding nothing but nulls counts as empty in the check
    // below and no null skin can be drawn later.
    std::erase(fallbackBotSkins, nullptr);
    if (botSkinSubCategories.empty() && fallbackBotSkins.empty()) {
        reader.Fail("fallbackBotSkins", "is empty and so is botSkinSubCategories: bots would have no skin to choose from");
    }
}

void SnakeSpawner::Construct(engine::DiContainer* container) {
    _container = container;
    if (!config) {
        // Returning here leaves _built false, so SpawnSnake refuses with an error and OnDestroy
        // has no pools to clear.
        engine::Log::Error("[SnakeSpawner] No configuration; no snakes can be spawned");
        return;
    }
    _middleBodyPartPool.Initialize(config->middleBodyPartTemplate, config->middleBodyPartPoolSize);
    for (SnakeBodyPart* part : _middleBodyPartPool.GetAvailableObjects()) part->PrepareLists();
    WarmUpPool(_middleBodyPartPool);
    const std::vector<SnakeSkinConfig*> botSkins = BotSkins();
    for (SnakeSkinConfig* skin : botSkins) {
        if (config->reservedBodyModelsPerBotSkin > 0) skin->ReserveSpares(SnakeSkinType::Body, config->reservedBodyModelsPerBotSkin);
        if (config->reservedHeadAndTailModelsPerBotSkin > 0) {
            skin->ReserveSpares(SnakeSkinType::Head, config->reservedHeadAndTailModelsPerBotSkin);
            skin->ReserveSpares(SnakeSkinType::Tail, config->reservedHeadAndTailModelsPerBotSkin);
        }
    }
    // The snake pools get the container so that their snakes are injected; the part pool above is
    // built without it.
    _localSnakePool.Initialize(config->localSnakeTemplate, config->localSnakePoolSize, snakeContainer, container);
    _botSnakePool.Initialize(config->botSnakeTemplate, config->botSnakePoolSize, snakeContainer, container);
    // A pooled snake's own parts (head, tail) wake at its first spawn: their lists are made now.
    for (PoolComponent<SnakeController>* pool : {&_localSnakePool, &_botSnakePool}) {
        for (SnakeController* snake : pool->GetAvailableObjects()) {
            for (SnakeBodyPart* part : snake->gameObject()->GetComponentsInChildren<SnakeBodyPart>(true)) part->PrepareLists();
        }
    }
    _built = true;
}

// Shop skins that are not snake skins are dropped, and the fallback list is used only when none
// remain. The two sources are never mixed.
std::vector<SnakeSkinConfig*> SnakeSpawner::BotSkins() const {
    std::vector<SnakeSkinConfig*> skins;
    if (!config) return skins;
    if (config->shopData && config->skinCategory && !config->botSkinSubCategories.empty()) {
        for (Skin* skin : config->shopData->GetSkinsWithSubCategories(config->skinCategory, config->botSkinSubCategories)) {
            if (auto* snakeSkin = dynamic_cast<SnakeSkinConfig*>(skin)) skins.push_back(snakeSkin);
        }
        if (!skins.empty()) return skins;
    }
    return config->fallbackBotSkins;
}

SnakeSkinConfig* SnakeSpawner::RandomBotSkin() const {
    if (!config) return nullptr;
    if (config->shopData && config->skinCategory && !config->botSkinSubCategories.empty()) {
        // The shop's bot items are counted and the drawn one found in place: no list per spawn.
        if (ShopData::CategoryData* category = config->shopData->GetCategoryData(config->skinCategory)) {
            const auto isBotItem = [this](const ItemData& item) {
                SubCategory* sub = item.GetSubCategory();
                return sub && std::ranges::find(config->botSkinSubCategories, sub) != config->botSkinSubCategories.end();
            };
            const auto count = std::ranges::count_if(category->Items(), isBotItem);
            if (count > 0) {
                // The upper bound is exclusive. With three bot items the draw is 0, 1 or 2; a draw
                // of 1 skips the first bot item, lowering it to 0, and stops at the second. Other
                // items leave the number alone, because the && tests isBotItem first.
                auto drawn = engine::Random::Range(0, static_cast<int>(count));
                for (const ItemData& item : category->Items()) {
                    if (isBotItem(item) && drawn-- == 0) return dynamic_cast<SnakeSkinConfig*>(item.ItemSkin());
                }
            }
        }
    }
    // This guard keeps the index below valid: an empty list has no element 0.
    if (config->fallbackBotSkins.empty()) return nullptr;
    return config->fallbackBotSkins[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(config->fallbackBotSkins.size())))];
}

SnakeController* SnakeSpawner::SpawnSnake(PlayerType playerType, const engine::Vector3& position, const std::string& nickname, Skin* skin,
                                          float yaw, BotType botType, int initialScore) {
    if (!_built) {
        engine::Log::Error("[SnakeSpawner] The pools were not built; no snake spawned");
        return nullptr;
    }
    // Every type other than LocalPlayer shares the bot pool. ReturnSnakeToPool makes the same
    // choice, so a snake has to keep its player type until it is returned.
    PoolComponent<SnakeController>& pool = playerType == PlayerType::LocalPlayer ? _localSnakePool : _botSnakePool;
    SnakeController* snake = pool.Get(true);
    // A pool with nothing to give ends the spawn before the counter is raised.
    if (!snake) return nullptr;
    snake->transform()->SetParent(snakeContainer, true);
    snake->transform()->SetPosition(position);
    snake->transform()->SetRotation(engine::Quaternion::AngleAxis(yaw, engine::Vector3::up()));
    // Without a skin a random bot skin is drawn, for the player's snake as well. A skin of another
    // kind becomes null and is passed on as such.
    SnakeSkinConfig* skinConfig = Skin::Same(skin, nullptr) ? RandomBotSkin() : dynamic_cast<SnakeSkinConfig*>(skin);
    // The player's snake only grows: its skin gets the bots' reserve too, once per scene.
    if (playerType == PlayerType::LocalPlayer && skinConfig && config->reservedBodyModelsPerBotSkin > 0 && !_playerSkinReserved) {
        _playerSkinReserved = true;
        skinConfig->ReserveSpares(SnakeSkinType::Body, config->reservedBodyModelsPerBotSkin);
    }
    snake->Initialize(playerType, &_middleBodyPartPool, skinConfig, yaw, nickname, initialScore, -1.0f, botType);
    ++snakeCounter;
    return snake;
}

// Each call with a snake lowers the counter, so call it once per spawn.
void SnakeSpawner::ReturnSnakeToPool(SnakeController* snake) {
    if (!snake) return;
    if (snake->GetPlayerType() == PlayerType::LocalPlayer) _localSnakePool.ReturnToPool(snake);
    else _botSnakePool.ReturnToPool(snake);
    --snakeCounter;
}

void SnakeSpawner::OnDestroy() {
    if (!_built) return;
    // Snakes still in play are marked before any pool is cleared, so that a ReturnToPool from here
    // on leaves the container's objects alone. The part pool goes last because each spawned snake
    // was given a pointer to it.
    for (SnakeController* snake : _localSnakePool.GetUsedObjects()) snake->SetSceneEnding();
    for (SnakeController* snake : _botSnakePool.GetUsedObjects()) snake->SetSceneEnding();
    _localSnakePool.Clear();
    _botSnakePool.Clear();
    _middleBodyPartPool.Clear();
}

} // namespace game
