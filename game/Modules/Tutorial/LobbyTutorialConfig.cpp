/*
 * Fills the lobby tutorial settings from their asset. Other assets, such as events, variables and
 * collections, are read as references into pointers, while ids, thresholds, colours and sizes are
 * read as plain values. Nothing is validated here, so code using the config has to expect null
 * pointers and empty ids.
 */
#include "game/Modules/Tutorial/LobbyTutorialConfig.h"

#include "game/Modules/Tutorial/TutorialCollection.h"
#include "game/Modules/Tutorial/TutorialPopupEvent.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"

#include "engine/assets/AssetReader.h"
#include "engine/signals/Variable.h"

namespace game {

void LobbyTutorialConfig::Deserialize(const engine::AssetReader& reader) {
    // Each key equals its member's name, and assets are matched by these strings, so renaming a
    // key means changing the data as well.
    reader.ReadRef("tutorials", tutorials);
    reader.ReadRef("exitStage", exitStage);
    reader.ReadRef("startTutorial", startTutorial);
    reader.ReadRef("forceExitTutorial", forceExitTutorial);
    reader.ReadRef("tutorialEnded", tutorialEnded);
    reader.ReadRef("showPopup", showPopup);
    reader.ReadRef("closePopup", closePopup);
    // The tutorial is named by a string id, whereas the product and counters that go with it are
    // asset references.
    reader.Read("buyEvolutionTutorialId", buyEvolutionTutorialId);
    reader.ReadRef("evolutionProduct", evolutionProduct);
    reader.ReadRef("roundCounter", roundCounter);
    reader.ReadRef("locationIndex", locationIndex);
    reader.Read("minRoundCounter", minRoundCounter);
    reader.Read("minLocationIndex", minLocationIndex);
    reader.ReadRef("locationCollection", locationCollection);
    reader.Read("overrideProgressValue", overrideProgressValue);
    reader.Read("highlightTargetId", highlightTargetId);
    reader.Read("battlePassTutorialId", battlePassTutorialId);
    // Held as a plain engine::Asset, so the config does not depend on a battle-pass type.
    reader.ReadRef("battlePassTierReward", battlePassTierReward);
    reader.Read("dimColor", dimColor);
    reader.Read("markerColor", markerColor);
    reader.Read("highlightHoleSize", highlightHoleSize);
    reader.Read("pointerSize", pointerSize);
    reader.Read("popupTypingDuration", popupTypingDuration);
    reader.Read("highlightDebug", highlightDebug);
}

} // namespace game
