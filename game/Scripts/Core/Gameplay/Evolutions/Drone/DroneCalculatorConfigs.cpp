/*
 * Loads the tuning of the drone's flight and turret steps from asset data. Each Deserialize lets
 * the base asset read its part first, then reads its own keys into the fields of the same name.
 * The calculators look these fields up on every Calculate, so a value changed in memory later
 * takes effect on the next frame.
 */
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/DroneCalculatorConfigs.h"

#include "engine/assets/AssetReader.h"

namespace game {

void FloatingDroneCalculatorConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("amplitude", amplitude);
    reader.Read("frequency", frequency);
    reader.Read("phaseOffset", phaseOffset);
    reader.Read("useNoise", useNoise);
    reader.Read("noiseStrength", noiseStrength);
    reader.Read("noiseFrequency", noiseFrequency);
    reader.Read("noiseOffset", noiseOffset);
}

// The baseSpeed read here is replaced by the snake's head speed when AttackingDroneSnakeEvolution
// initialises with this config. Distances and speeds are meant for a head of scale 1 and are
// multiplied by its scale in use.
void FollowingDroneCalculatorConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("baseSpeed", baseSpeed);
    reader.Read("acceleration", acceleration);
    reader.Read("deceleration", deceleration);
    reader.Read("arrivalThreshold", arrivalThreshold);
    reader.Read("useSmoothDamping", useSmoothDamping);
    reader.Read("smoothTime", smoothTime);
    reader.Read("useDistanceBasedSpeed", useDistanceBasedSpeed);
    reader.Read("minDisToSpeedUpThreshold", minDisToSpeedUpThreshold);
    reader.Read("distanceSpeedModifier", distanceSpeedModifier);
}

void TargetOffsettingDroneCalculatorConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("staticOffset", staticOffset);
    reader.Read("staticOffsetSmoothingSpeed", staticOffsetSmoothingSpeed);
    reader.Read("movementThreshold", movementThreshold);
    // Acts as the full width of the wander: 3 lets the goal drift about 1.5 to either side on x
    // and z at scale 1.
    reader.Read("offsetRadius", offsetRadius);
    reader.Read("movementSpeed", movementSpeed);
    reader.Read("noiseFrequency", noiseFrequency);
    reader.Read("noiseSeed", noiseSeed);
}

void LookAtTargetCalculatorConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("useSmoothing", useSmoothing);
    // Degrees per second when useSlerp is off; with it on, the share of the remaining turn covered
    // per second.
    reader.Read("rotationSpeed", rotationSpeed);
    reader.Read("useSlerp", useSlerp);
    reader.Read("constrainToHorizontalPlane", constrainToHorizontalPlane);
    reader.Read("usePositionOffset", usePositionOffset);
    reader.Read("positionOffset", positionOffset);
    reader.Read("useRotationOffset", useRotationOffset);
    reader.Read("rotationOffset", rotationOffset);
    reader.Read("returnToDefaultWhenNoTarget", returnToDefaultWhenNoTarget);
    reader.Read("defaultRotation", defaultRotation);
    reader.Read("drawDebugLines", drawDebugLines);
}

} // namespace game
