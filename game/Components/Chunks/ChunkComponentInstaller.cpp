/*
 * Maps the grid interface to its implementation for three item types through one helper template,
 * so the implementation and lifetime are chosen in one place.
 */
#include "game/Components/Chunks/ChunkComponentInstaller.h"

#include "game/Components/Chunks/ChunkComponent.h"
#include "game/Scripts/Core/Gameplay/Collectables/BaseCollectable.h"
#include "game/Scripts/Core/Gameplay/Food/FoodPiece.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/di/DiContainer.h"

namespace game {

namespace {

template <typename T>
void BindGrid(engine::DiContainer& container) {
    // The template keyword is required because the type returned by Bind depends on T.
    container.Bind<IChunkComponent<T>>().template To<ChunkComponent<T>>().AsTransient();
}

} // namespace

void ChunkComponentInstaller::InstallBindings(engine::DiContainer& container) {
    BindGrid<SnakeController>(container);
    BindGrid<FoodPiece>(container);
    BindGrid<BaseCollectable>(container);
}

} // namespace game
