#pragma once

#include "game/Components/Combat/Health/HealthDamageablePart.h"

namespace game::Combat {

// What tests set on a damageable part in place of a builder.
struct HealthDamageablePartTestAccess {
    static void SetBodyPart(HealthDamageablePart& part, BodyPartType value) { part._bodyPart = value; }
};

} // namespace game::Combat
