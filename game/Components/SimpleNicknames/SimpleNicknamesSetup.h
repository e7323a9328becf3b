#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Registers the nickname asset types.
void RegisterSimpleNicknames();
// Puts the nickname installer ("Gameplay/Nicknames/NicknameInstaller") on a scene context, so
// that the scene's bots get names from the nicknames file; logs when the asset is missing.
void AddNicknamesToScene(engine::GameObject* sceneContext);

} // namespace game
