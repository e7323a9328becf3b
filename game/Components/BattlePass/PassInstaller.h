#pragma once

#include "engine/assets/Asset.h"
#include "engine/di/Installer.h"

#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class PassComponent;

// Binds the battle pass (as itself and IPassComponent, one instance; injected when the container
// starts, disposed with it). Field: "passComponent".
class PassInstaller : public engine::Asset, public engine::Installer {
public:
    PassComponent* passComponent = nullptr;

    void Deserialize(const engine::AssetReader& reader) override;
    void InstallBindings(engine::DiContainer& container) override { BindComponents(container); }

protected:
    virtual void BindComponents(engine::DiContainer& container);
};

// The game's installer: the pass, then its reward claimer, which hands rewards to the reward handler.
class CoilfrayBattlePassInstaller : public PassInstaller {
public:
    static constexpr std::string_view DEFAULT_PATH = "Components/BattlePass/CoilfrayBattlePassInstaller";

protected:
    void BindComponents(engine::DiContainer& container) override;
};

// Registers the battle pass's asset types.
void RegisterBattlePass();
// Puts the shipped battle-pass installer on the project context's object (after the rewards').
void AddBattlePassToProjectContext(engine::GameObject* projectContext);

} // namespace game
