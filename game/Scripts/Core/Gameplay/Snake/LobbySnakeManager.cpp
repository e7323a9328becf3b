/*
 * Fills a pool of middle parts, dresses the linked lobby snake in the selected skin and switches
 * it on at once, without a level start.
 */
#include "game/Scripts/Core/Gameplay/Snake/LobbySnakeManager.h"

#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Shop/CategoryInstance.h"

#include "engine/log/Log.h"

namespace game {

void LobbySnakeManager::Start() {
    _middleBodyPartPool.Initialize(middleBodyPartTemplate, POOL_SIZE);
    // Set before the snake check, so OnDestroy clears the pool even when no snake is linked.
    _built = true;
    if (!snake) {
        engine::Log::Error("[LobbySnakeManager] No lobby snake is linked");
        return;
    }
    SnakeSkinConfig* skin = snakeSkinCategory ? dynamic_cast<SnakeSkinConfig*>(snakeSkinCategory->Value()) : nullptr;
    if (!skin) skin = fallbackSkin;
    snake->Initialize(PlayerType::LocalPlayer, &_middleBodyPartPool, skin, 0.0f, "Player", 1, -1.0f, BotType::Unknown);
    snake->Activate();
}

void LobbySnakeManager::OnDestroy() {
    if (_built) _middleBodyPartPool.Clear();
}

} // namespace game
