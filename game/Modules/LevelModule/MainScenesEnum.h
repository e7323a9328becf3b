#pragma once

#include <string>

namespace game {

// The game's scenes; a scene's name is its member's name.
enum class MainScenesEnum { Bootstrap = 0, PersistentScene = 1, GameScene = 2, Lobby = 3, BossScene = 4 };

// Environment scenes; the game has none.
enum class EnvScenesEnum {};

// The roles a loaded scene can hold.
enum class SceneType { Main = 0, Environment = 1, Persistent = 2 };

std::string SceneName(MainScenesEnum scene);

} // namespace game
