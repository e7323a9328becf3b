#pragma once

namespace game::Combat {

// Registers the fighting asset types ("MeleeFightingProperties", "AttackVariantConfig").
void RegisterFighting();

} // namespace game::Combat
