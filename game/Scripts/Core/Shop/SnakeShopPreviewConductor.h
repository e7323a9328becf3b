#pragma once

#include "game/Scripts/Core/Shop/ShopPreviewConductor.h"

#include "engine/core/Object.h"

#include <vector>

namespace engine {
class PathAnimation;
}

namespace game {

class SnakeSkinListener;

// The snake stage: preview snakes running along paths, each part a skin listener that follows the
// snake category's selection. Every randomPartFrequency-th listener (counting from 2) shows a
// random part variant; 0 means none does. After a load each listener takes the latest skin asked
// for meanwhile, so a quick run of selections ends on the last one.
class SnakeShopPreviewConductor : public ShopPreviewConductor {
public:
    std::vector<engine::Ref<engine::PathAnimation>> snakeAnimates;
    std::vector<engine::Ref<SnakeSkinListener>> snakeSkinListeners;
    int randomPartFrequency = 3;

    void SetState(bool enabled) override;

protected:
    void Start() override { InitializeSnakeSkinListeners(); }

private:
    void InitializeSnakeSkinListeners();
};

} // namespace game
