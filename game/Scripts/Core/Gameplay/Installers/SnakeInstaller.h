#pragma once

#include "game/CustomInputSystem/VirtualDevices/IOnScreenStick.h"
#include "game/Scripts/Core/Gameplay/Movement/AIMovingDirection.h"

#include "engine/assets/Asset.h"
#include "engine/di/MonoInstaller.h"

namespace game {

// The installers' tuning: how bots (and the lobby snake) wander.
//   {"$type": "SnakeInstallerConfig", "aiMovingParameters": {"angleArea": 90, ...}}
class SnakeInstallerConfig : public engine::Asset {
public:
    AIMovingParameters aiMovingParameters;
    void Deserialize(const engine::AssetReader& reader) override;
};

// Fills a scene's container with the interchangeable pieces a snake asks for by enumeration
// value: the steering-source and speed-calculator factories (ContainerAbstractFactory), the
// calculators shared by every scene, the speed aggregator (one per head movement), then what the
// scene adds. Evolutions, boosters and the drone and assistant calculators join with their kinds.
class SnakeInstaller : public engine::MonoInstaller {
public:
    AIMovingParameters aiMovingParameters;

    void InstallBindings(engine::DiContainer& container) override;

protected:
    virtual void InstallCommonDependencies(engine::DiContainer& container);
    virtual void InstallSpecificDependencies(engine::DiContainer& container) = 0;
    virtual void InstallEvolutions(engine::DiContainer& container);
};

// The level scene's snake pieces: the stick steers the player, bots walk at random, and the
// scale, nutrition, nearby-enemy and booster calculators.
class GameplaySnakeInstaller : public SnakeInstaller {
public:
    IOnScreenStick* joystick = nullptr;

protected:
    void InstallSpecificDependencies(engine::DiContainer& container) override;
};

// The lobby's snake pieces: its snake walks at random, and there is no food.
class LobbySnakeInstaller : public SnakeInstaller {
protected:
    void InstallSpecificDependencies(engine::DiContainer& container) override;
};

} // namespace game
