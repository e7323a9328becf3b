/*
 * Reads a snake template's settings and asset links, then checks them as a whole. The checks come
 * after the reads because some depend on two fields together, such as a size that matters only
 * when a switch is on. A failed check is reported under the path of the field inside the template.
 */
#include "game/Scripts/Configs/SnakeTemplateConfig.h"

#include "game/Components/CurvedLerp/CurvedValue.h"
#include "game/Components/SimpleUpgrades/UpgradeVariable.h"
#include "game/Scripts/Configs/SpeedCalculatorConfigs.h"

#include "engine/assets/AssetReader.h"
#include "engine/signals/Variable.h"

#include <string>

namespace game {

void SnakeHeadTemplateSettings::Deserialize(const engine::AssetReader& reader) {
    reader.Read("eatAnimationDuration", eatAnimationDuration);
    reader.Read("eatingTriggerRadius", eatingTriggerRadius);
    reader.Read("bodyTriggerRadius", bodyTriggerRadius);
    reader.Read("hasCrown", hasCrown);
    reader.Read("crownUpdateInterval", crownUpdateInterval);
    reader.Read("hasTwoHeads", hasTwoHeads);
    reader.Read("twoHeadsSize", twoHeadsSize);
    reader.Read("twoHeadsSpacing", twoHeadsSpacing);
    reader.Read("twoHeadsYaw", twoHeadsYaw);
}

void SnakeTemplateConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("controller", controller);
    reader.Read("headMovement", headMovement);
    reader.Read("body", body);
    reader.Read("food", food);
    reader.Read("head", head);
    reader.Read("partSize", partSize);
    reader.Read("legsColor", legsColor);
    reader.ReadRef("killCountVariable", killCountVariable);
    reader.ReadRef("playerDeathEvent", playerDeathEvent);
    reader.ReadRef("levelStartedEvent", levelStartedEvent);
    reader.ReadRef("scoreModifierCurve", scoreModifierCurve);
    reader.ReadRef("eatenEvent", eatenEvent);
    reader.ReadRef("speedUpgradeVariable", speedUpgradeVariable);
    reader.ReadRef("magnetUpgradeVariable", magnetUpgradeVariable);
    // An entry may have come out null; dropping it here spares whoever walks the list a null
    // check.
    std::erase(headMovement.speedCalculatorConfigs, nullptr);

    const char* problem = "";
    // Invalid returns the name of the offending field, or null when there is none, and leaves the
    // reason in `problem`. The prefix turns that name into a path within the template.
    if (const char* field = food.Invalid(problem)) reader.Fail(std::string("food.") + field, problem);
    if (const char* field = controller.Invalid(problem)) reader.Fail(std::string("controller.") + field, problem);
    // Checked only with evolution switched on: one stage is then refused and two are enough, while
    // a template without evolution may have none.
    if (body.enableBodyEvolution && body._bodyEvolutionSettings.evolutionDatas.size() < 2) {
        reader.Fail("body._bodyEvolutionSettings.evolutionDatas", "holds fewer than two stages: the last stage's range reads the stage before it");
    }
    // The negated comparison also refuses NaN. Only z is checked, not x or y.
    if (!(partSize.z > 0.0f)) reader.Fail("partSize", "must have a length (z) above 0");
    // A size of 0 passes when the template has no double head.
    if (head.hasTwoHeads && !(head.twoHeadsSize > 0.0f)) reader.Fail("head.twoHeadsSize", "must be above 0 when the template has two heads");
}

} // namespace game
