#pragma once

#include "game/Components/Combat/Health/Core/Data/DamageData.h"

// The combat kit's death record. The level loop has its own, unrelated game::DeathData (dead and
// killer snake); this one lives in its own namespace so the two never meet.
namespace game::Combat::Data {

// The damage that brought a health to zero. Refers to the attacker's record, which is valid for
// the length of the death event.
class DeathData {
public:
    explicit DeathData(Combat::DamageData& damageData) : _damageData(&damageData) {}

    // The fatal damage record: the very object the attacker handed in.
    Combat::DamageData& DamageData() const { return *_damageData; }

private:
    Combat::DamageData* _damageData;
};

} // namespace game::Combat::Data
