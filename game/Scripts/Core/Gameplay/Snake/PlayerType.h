#pragma once

#include "engine/core/EnumNames.h"

namespace game {

// Who steers a snake; the key of the steering-source factory.
ENGINE_ENUM(PlayerType, Unknown = 0, LocalPlayer = 1, Bot = 2, LobbyBot = 3, AssistantEvolution = 4)

// The kind of a bot snake: small bots and the big ones that roam the arena.
ENGINE_ENUM(BotType, Unknown = -1, Light = 0, Alpha = 1)

} // namespace game
