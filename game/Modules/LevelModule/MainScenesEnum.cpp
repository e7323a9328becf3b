/*
 * Turns a main scene into the name its loading calls use; a value outside the enumeration gives an
 * empty string.
 */
#include "game/Modules/LevelModule/MainScenesEnum.h"

namespace game {

std::string SceneName(MainScenesEnum scene) {
    switch (scene) {
    case MainScenesEnum::Bootstrap: return "Bootstrap";
    case MainScenesEnum::PersistentScene: return "PersistentScene";
    case MainScenesEnum::GameScene: return "GameScene";
    case MainScenesEnum::Lobby: return "Lobby";
    case MainScenesEnum::BossScene: return "BossScene";
    }
    return {};
}

} // namespace game
