#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/signals/GameEvent.h"

#include <string>

namespace engine {
class IntVariable;
}

namespace game {

class EvolutionProduct;
class LocationCollection;
class TutorialCollection;
class TutorialPopupEvent;

// The lobby's tutorial layer: the tutorials and their events, the buy-evolution runner's round,
// location and loan, the battle-pass runner's tier reward (an asset that gives its claim notice;
// empty until the battle pass provides one), the look of the overlays and the popup.
//   "UI/Tutorial/LobbyTutorials"
class LobbyTutorialConfig : public engine::Asset {
public:
    TutorialCollection* tutorials = nullptr;
    engine::StringEvent* exitStage = nullptr;
    engine::StringEvent* startTutorial = nullptr;
    engine::VoidEvent* forceExitTutorial = nullptr;
    engine::StringEvent* tutorialEnded = nullptr;
    TutorialPopupEvent* showPopup = nullptr;
    engine::VoidEvent* closePopup = nullptr;

    std::string buyEvolutionTutorialId;
    EvolutionProduct* evolutionProduct = nullptr;
    engine::IntVariable* roundCounter = nullptr;
    engine::IntVariable* locationIndex = nullptr;
    int minRoundCounter = 2;
    int minLocationIndex = 0;
    LocationCollection* locationCollection = nullptr;
    float overrideProgressValue = 0.0f;
    // The element the lobby's highlight dims around.
    std::string highlightTargetId;

    std::string battlePassTutorialId;
    engine::Asset* battlePassTierReward = nullptr;

    engine::Color dimColor{0.0f, 0.0f, 0.0f, 0.65f};
    engine::Color markerColor{1.0f, 0.85f, 0.2f, 1.0f};
    float highlightHoleSize = 150.0f;
    float pointerSize = 84.0f;
    float popupTypingDuration = 0.6f;
    bool highlightDebug = false;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
