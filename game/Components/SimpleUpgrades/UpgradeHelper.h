#pragma once

namespace game {

class ProgressionSettings;
class UpgradeVariable;

// Progression arithmetic and upgrade costs.
class UpgradeHelper {
public:
    // base + factor × (level - 1); 0 at level 0 or below.
    static float CalculateArithmeticValue(float baseValue, float factor, int level);
    // base × factor^(level - 1); 0 at level 0 or below.
    static float CalculateGeometricValue(float baseValue, float factor, int level);
    // The first level whose arithmetic value reaches the target; 1 when the factor is 0 or the
    // target is below the base.
    static int CalculateLevelForArithmeticValue(float baseValue, float factor, float targetValue);
    // The first level whose geometric value reaches the target; 1 when the factor is 1 or less or
    // the target is below the base.
    static int CalculateLevelForGeometricValue(float baseValue, float factor, float targetValue);
    // By the settings' type; 1 without settings or for another type.
    static int CalculateLevelForTargetValue(const ProgressionSettings* settings, float targetValue);
    // The prices of every level from the stored level + 1 up to the target; 0 without an upgrade or
    // when it is already there.
    static float CalculateTotalUpgradeCost(const UpgradeVariable* upgrade, int targetLevel);
    // The level reached by paying level after level from the stored one while the amount lasts; 0
    // without an upgrade.
    static int GetMaxAffordableLevel(const UpgradeVariable* upgrade, int availableAmount);
};

} // namespace game
