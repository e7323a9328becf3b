#pragma once

#include "game/Components/Pool/PoolComponent.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"

#include "engine/core/Component.h"

#include <string>

namespace game {

class CategoryInstance;
class SnakeBodyPart;
class SnakeController;
class SnakeSkinConfig;

// The snake that wanders in the lobby, in the skin the player has selected: the local player's
// display snake, which the lobby camera follows.
class LobbySnakeManager : public engine::Component, public ILocalSnakeGetter {
public:
    SnakeController* GetLocalSnake() const override { return snake; }

    SnakeController* snake = nullptr;
    std::string middleBodyPartTemplate = "Snake/MiddleBodyPart";
    CategoryInstance* snakeSkinCategory = nullptr;
    // Worn when the selected skin is not a snake skin.
    SnakeSkinConfig* fallbackSkin = nullptr;

    static constexpr int POOL_SIZE = 5;

    PoolComponent<SnakeBodyPart>& MiddleBodyPartPool() { return _middleBodyPartPool; }

protected:
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    PoolComponent<SnakeBodyPart> _middleBodyPartPool;
    bool _built = false;
};

} // namespace game
