#pragma once

#include "game/Modules/LevelModule/LevelController.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/GameEvent.h"
#include "engine/signals/Signal.h"

#include <string>

namespace engine {
class GameObject;
class IntVariable;
} // namespace engine

namespace game {

class EquippablePurchaseable;
class EvolutionProduct;
class LocationCollection;
class TutorialManager;
class UIScroller;

// The lobby's buy-evolution tutorial, played at one round of one location: the evolution is lent
// (it counts as bought, yet is not equipped) unless the player owns it already, the carousel is
// locked and the tutorial plays; when the player equips that evolution the level starts. At the
// first lobby visit outside that round the loan is taken back: only a loan, and only the loan.
class BuyEvolutionTutorialRunner : public engine::Component {
public:
    ENGINE_INJECT_CONSTRUCT(engine::Component)

    // The id of the TutorialTarget on the lobby's evolution carousel, used when `scroller` is unset.
    static constexpr const char* CAROUSEL_TARGET_ID = "EvolutionSelector";

    engine::Ref<UIScroller> scroller;
    EvolutionProduct* evolutionProduct = nullptr;
    engine::StringEvent* exitStageEvent = nullptr;
    engine::IntVariable* roundCounter = nullptr;
    engine::IntVariable* locationIndex = nullptr;
    int minRoundCounter = 2;
    int minLocationIndex = 0;
    std::string tutorialId;
    LocationCollection* locationCollection = nullptr;
    float overrideProgressValue = 0.0f;
    engine::Ref<engine::GameObject> tutorialFadeImage;

    bool IsTutorialRound() const;
    // Lends the evolution when the player does not own it, and starts the tutorial.
    void PlayTutorial();
    // The class-wide equip notice: the tutorial's evolution ends the tutorial and starts the level.
    void OnEquipped(EquippablePurchaseable* product);

protected:
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void Construct(engine::Optional<LevelController> levelController);
    void TakeLoanBack();
    static void RefreshCarouselItems(const UIScroller& carousel);
    UIScroller* Carousel();

    TutorialManager* _tutorialManager = nullptr;
    LevelController* _levelController = nullptr;
    engine::SubscriptionToken _equippedToken = 0;
};

} // namespace game
