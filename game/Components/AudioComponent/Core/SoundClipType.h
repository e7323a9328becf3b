#pragma once

#include "engine/core/EnumNames.h"

namespace game {

// The kinds of sound the game asks for. Music is the looping background music.
ENGINE_ENUM(SoundClipType,
            Unknown = -1, Botton = 0, Eat_Enemy = 1, Eat = 2, HUD_Coin = 3, HUD_Gem = 4, Lose = 5, Open_Road_Map = 6,
            Result_Screen = 7, RV_Magnet = 8, Skin_Equip = 9, Snake_LVL_UP = 10, Speed = 11, Take_Coin = 12, Take_Gem = 13,
            Upgrade = 14, Music = 15)

// What a sound belongs to for the player's on/off switches.
ENGINE_ENUM(SoundType, Unknown = -1, SFX = 0, Music = 1)

} // namespace game
