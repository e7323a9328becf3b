/*
 * Decides at Start between two jobs: in the tutorial's round it lends the evolution, plays the
 * tutorial and locks the carousel, and in another round it takes back a loan that is still marked
 * on the product. The product's fake purchase state is that mark, so it links the two visits.
 * During the tutorial a class-wide equip signal leads to OnEquipped, which unlocks the carousel,
 * ends the stage and loads the level.
 */
#include "game/Modules/Tutorial/Runners/BuyEvolutionTutorialRunner.h"

#include "game/Components/Selector/Core/UIScroller.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Modules/Tutorial/Stage.h"
#include "game/Modules/Tutorial/TutorialManager.h"
#include "game/Modules/Tutorial/TutorialTarget.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"
#include "game/Scripts/UI/Evolutions/EvolutionScrollItem.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/signals/Variable.h"
#include "engine/ui/RectTransform.h"

namespace game {

void BuyEvolutionTutorialRunner::Construct(engine::Optional<LevelController> levelController) { _levelController = levelController.Get(); }

bool BuyEvolutionTutorialRunner::IsTutorialRound() const {
    // Both values must match exactly: with the defaults, round 2 at location 0 qualifies, but
    // round 3 at location 0 does not. A missing variable means no tutorial round.
    return roundCounter && locationIndex && roundCounter->Value() == minRoundCounter && locationIndex->Value() == minLocationIndex;
}

UIScroller* BuyEvolutionTutorialRunner::Carousel() {
    // The lookup is repeated while no live scroller is held, and it can still come back empty, so
    // callers check the result.
    if (!scroller.IsAlive()) {
        if (engine::RectTransform* target = TutorialTarget::Find(CAROUSEL_TARGET_ID)) scroller = target->gameObject()->GetComponent<UIScroller>();
    }
    return scroller.Get();
}

void BuyEvolutionTutorialRunner::Start() {
    _tutorialManager = gameObject()->GetComponent<TutorialManager>();
    if (IsTutorialRound()) {
        if (engine::GameObject* fade = tutorialFadeImage.Get()) fade->SetActive(true);
        PlayTutorial();
    } else if (evolutionProduct && evolutionProduct->FakePurchaseState()) {
        TakeLoanBack();
    }
}

void BuyEvolutionTutorialRunner::PlayTutorial() {
    if (!evolutionProduct) {
        engine::Log::Warning("[BuyEvolutionTutorialRunner] No evolution product to lend; the tutorial plays without one");
    } else if (!evolutionProduct->IsPurchased()) {
        // Marks the purchase below as a loan; Start reads this mark on a later visit to decide
        // whether there is something to take back.
        evolutionProduct->SetFakePurchaseState(true);
        evolutionProduct->TryPurchase(nullptr, nullptr, "");
        // Bought and equipped by the purchase; the player equips it in the tutorial.
        evolutionProduct->SetEquipped(false);
    }
    // An evolution the player owns is neither lent nor taken off: the tutorial plays around it.
    if (_tutorialManager) _tutorialManager->PlayTutorial(tutorialId);
    // The override stays in force until TakeLoanBack resets it; equipping the evolution does not
    // undo it.
    if (locationCollection) locationCollection->OverrideProgress(overrideProgressValue);
    if (UIScroller* carousel = Carousel()) {
        carousel->SetState(false);
        RefreshCarouselItems(*carousel);
    }
    // Subscribed only after the lending, so an equip notice raised by the purchase itself cannot
    // end the tutorial at once. The token check keeps a second PlayTutorial from adding a second
    // handler.
    if (!_equippedToken) {
        engine::Ref<BuyEvolutionTutorialRunner> self(this);
        _equippedToken = EquippablePurchaseable::OnEquipped.Subscribe([self](EquippablePurchaseable* product) {
            if (BuyEvolutionTutorialRunner* runner = self.Get()) runner->OnEquipped(product);
        });
    }
}

void BuyEvolutionTutorialRunner::RefreshCarouselItems(const UIScroller& carousel) {
    // Items built before the loan show it, and the lent one's equip button becomes the target.
    for (const auto& ref : carousel.ScrollItems()) {
        if (auto* item = dynamic_cast<EvolutionScrollItem*>(ref.Get())) item->UpdateButtons();
    }
}

void BuyEvolutionTutorialRunner::TakeLoanBack() {
    // Cleared before the question below, so that IsPurchased no longer counts the loan. The caller
    // must have checked evolutionProduct, which is used here without a null test.
    evolutionProduct->SetFakePurchaseState(false);
    // Bought for real meanwhile: it stays the player's, equipped or not.
    if (!evolutionProduct->IsPurchased()) evolutionProduct->SetEquipped(false);
    if (locationCollection) locationCollection->ResetProgress();
}

void BuyEvolutionTutorialRunner::OnEquipped(EquippablePurchaseable* product) {
    // The signal reports every equippable product, so notices about others are dropped here and
    // the subscription stays.
    if (!product || product != evolutionProduct) return;
    // One level load: equipping again while the loading screen fades in changes nothing.
    EquippablePurchaseable::OnEquipped.Unsubscribe(_equippedToken);
    _equippedToken = 0;
    if (UIScroller* carousel = Carousel()) carousel->SetState(true);
    if (exitStageEvent) exitStageEvent->Raise(Stage::ExitStageKeyword);
    // Tested only after the carousel is unlocked and the stage has ended, so a lobby without a
    // controller stays usable and lacks just the level load.
    if (!_levelController) {
        engine::Log::Error("[BuyEvolutionTutorialRunner] No level controller; the level cannot be loaded");
        return;
    }
    _levelController->LoadCurrentLevel(true, nullptr);
}

void BuyEvolutionTutorialRunner::OnDestroy() {
    // The signal belongs to the class and outlives this component, so a handler still waiting for
    // the equip has to be removed here.
    if (_equippedToken) EquippablePurchaseable::OnEquipped.Unsubscribe(_equippedToken);
    _equippedToken = 0;
}

} // namespace game
