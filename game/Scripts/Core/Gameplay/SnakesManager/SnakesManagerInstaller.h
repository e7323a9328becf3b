#pragma once

#include "engine/di/MonoInstaller.h"

namespace game {

class AlphaSnakesProcessor;
class LightSnakesProcessor;
class SnakeSpawner;
class SnakesManager;

// Binds the level's snakes: the snakes manager (ISnakesManager, ILocalSnakeGetter,
// IBotSnakesGetter and itself), the processor factory (IAbstractFactory of SnakesManagerProcessor
// by SnakesManagerProcessorType, resolving from this container), each processor asset under its
// type as id, and the snake spawner. Nothing is owned; a missing field leaves its binding out.
class SnakesManagerInstaller : public engine::MonoInstaller {
public:
    SnakesManager* snakesManager = nullptr;
    AlphaSnakesProcessor* alphaSnakesProcessor = nullptr;
    LightSnakesProcessor* lightSnakesProcessor = nullptr;
    SnakeSpawner* snakeSpawner = nullptr;

    void InstallBindings(engine::DiContainer& container) override;
};

} // namespace game
