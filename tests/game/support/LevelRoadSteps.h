#pragma once

#include "game/support/GameStateSupport.h"

#include "game/Components/GameLoop/TimerGameLoopConfig.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Boss/BossFightBodyPart.h"
#include "game/Scripts/Core/Boss/BossFightSnake.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/UI/BonusTime/BonusTimePopup.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"

namespace testsupport {

// Steps of the road from a level into the boss duel, shared by the tests that play it.
struct LevelRoadSteps {
    // A round of three seconds with short start and end delays, so that the duel follows soon.
    static void ShortenTheRound() {
        auto* config = engine::AssetRegistry::Load<game::TimerGameLoopConfig>("Gameplay/GameLoop/TimerGameLoop");
        config->levelStartDelay = 0.5f;
        config->levelEndDelay = 0.5f;
        config->locations->GetCurrentLocation()->timer = 3;
    }

    // Every part of the snake shows a model.
    static bool ModelsShown(const game::SnakeController& snake) {
        for (const game::SnakeBodyPart* part : snake.BodyParts()) {
            if (part->EvolutionRenderers().empty()) return false;
        }
        return !snake.BodyParts().empty();
    }
    static bool ModelsShown(const game::BossFightSnake& snake) {
        for (const game::BossFightBodyPart* part : snake.bodyParts) {
            if (part->GetEvolutionRenderers().empty()) return false;
        }
        return !snake.bodyParts.empty();
    }

    // Once the round has run out: the bonus-time offer opens and is closed as its close button
    // does, and the duel's state follows; false when either never comes.
    static bool CloseTheOfferAndEnterTheDuel() {
        game::BonusTimePopup* offer = nullptr;
        const bool open = Until([&] {
            offer = FindInActiveScene<game::BonusTimePopup>();
            return offer && offer->isOpen() && offer->canvasGroup()->interactable();
        });
        if (!open) return false;
        engine::BaseEventData submit;
        offer->closeButton->OnSubmit(submit);
        return Until([] { return CurrentStateName() == "BossLevelState"; });
    }

private:
    template <typename Condition>
    static bool Until(Condition condition) {
        for (int i = 0; i < 1500; ++i) {
            if (condition()) return true;
            engine::Engine::Step(0.016f);
        }
        return condition();
    }
};

} // namespace testsupport
