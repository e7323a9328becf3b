#pragma once

#include "game/Modules/UIModule/Scripts/Components/AppearAllItemsAnim.h"

namespace game {

// What tests set on the appear animation in place of a builder.
struct AppearAllItemsAnimTestAccess {
    static void AddObject(AppearAllItemsAnim& appear, engine::Transform* value) { appear._objects.emplace_back(value); }
    static void SetAnimItemDuration(AppearAllItemsAnim& appear, float value) { appear._animItemDuration = value; }
    static void SetDurationToNextAnim(AppearAllItemsAnim& appear, float value) { appear._durationToNextAnim = value; }
};

} // namespace game
