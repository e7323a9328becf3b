#pragma once

#include "engine/core/EnumNames.h"

namespace game {

// Every paid product of the game; a member's name is the product's name in the store.
ENGINE_ENUM(ProductId, Unknown = -1, gems_mini = 0, gems_small = 1, gems_medium = 2, gems_big = 3, gems_large = 4, gems_extra_large = 5,
            coins_mini = 20, coins_small = 21, coins_medium = 22, coins_big = 23, coins_large = 24, coins_extra_large = 25, food_pack = 40,
            money_noads = 41, skin_noads = 42, bonus_time = 43, subscription_main = 60, evolution_snake = 61, evolution_legs = 62,
            evolution_drone = 63, evolution_two_heads = 64, battle_pass = 65, skin_sprunkipink = 100, skin_sgt = 101, skin_skull = 102,
            skin_titanic = 103, skin_eagle = 104, skin_robot = 105, skin_horgon = 106, skin_limo = 107, food_popcorn = 200, food_pig = 201,
            food_pigeon = 202, food_duck = 203, food_spider = 204)

} // namespace game
