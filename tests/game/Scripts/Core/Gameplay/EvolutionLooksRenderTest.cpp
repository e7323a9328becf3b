/*
 * Buys four evolutions with simulated mouse input in the lobby, starts a level, and then judges
 * from the pixels of captured frames whether each one can be seen on the snake. The purchases have
 * to come before Play, which leaves the lobby and fills in the player and evolutions pointers that
 * the checks read. The pixel helpers combine the stored shot with the current camera and object
 * positions, so the game must not be stepped between a capture and the checks on it. The first
 * three checks share one capture; the assistant's check steps the game again and therefore takes
 * its own.
 */
#include "game/support/DrawnGameFixture.h"
#include "game/support/SnakeUITestAccess.h"
#include "game/support/SnakeHeadTestAccess.h"
#include "game/support/SnakeBodyPartTestAccess.h"
#include "game/support/LevelRoadSteps.h"

#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/Components/Selector/Core/Utils/EventPassThrough.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Assistant/AssistantSnakeController.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Assistant/AssistantSnakeEvolution.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/AttackingDroneSnakeEvolution.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/SnakeDroneAssistant.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"
#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolutionsController.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeHead.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeBodyPartModel.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/UI/SnakeUI.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/Evolutions/EvolutionScrollItem.h"
#include "game/Scripts/UI/Evolutions/ScrollItemSelector.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <cmath>
#include <string>
#include <vector>

using namespace game;
using engine::Color;
using engine::Vector3;

namespace {

// The evolutions that change how the player's snake looks, bought with the lobby carousel's get
// button (which equips them too) and seen in the level that PLAY starts.
class EvolutionLooksRenderTest : public testsupport::DrawnGameFixture {
protected:
    // Large enough for a leg to cover a few pixels.
    int Width() const override { return 1280; }
    int Height() const override { return 720; }

    // Corners 0 and 2 lie diagonally opposite, so their average is the centre of the rectangle.
    // The cast is unchecked: the control must sit on a RectTransform. Callers pass the result to
    // the mouse as a pointer position.
    static engine::Vector2 Middle(const engine::Component* control) {
        const auto corners = static_cast<engine::RectTransform*>(control->transform())->GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    // Drags the card towards the carousel's middle with the mouse, as a player swipes it.
    void SwipeTowardsTheMiddle(const ScrollItemSelector* carousel, const EvolutionScrollItem* card) {
        // The drag starts at the carousel's middle and runs by the card's distance in the opposite
        // direction. A card 300 to the right gives an offset of 300, so the pointer travels 300 to
        // the left and pulls the card inwards.
        const engine::Vector2 from = Middle(carousel);
        const float offset = Middle(card->ItemRect()).x - from.x;
        const auto moveTo = [this](const engine::Vector2& at) {
            engine::InputSystem::QueueDeltaStateEvent(*mouse->GetControl("position"), engine::InputValue::FromVector2(at));
            Step();
        };
        // The pointer is placed before the button goes down, so the press lands on the carousel
        // and not wherever the last click left the mouse.
        moveTo(from);
        engine::InputSystem::QueueDeltaStateEvent(*mouse->GetControl("leftButton"), engine::InputValue::FromFloat(1));
        Step();
        // The distance is covered in ten equal moves with a frame after each, so the carousel sees
        // a drag and not a single jump; the tenth ends exactly at the full offset.
        for (int step = 1; step <= 10; ++step) moveTo({from.x - offset * static_cast<float>(step) / 10.0f, from.y});
        engine::InputSystem::QueueDeltaStateEvent(*mouse->GetControl("leftButton"), engine::InputValue::FromFloat(0));
        // Leaves the carousel 60 frames to come to rest before the caller asks which card is
        // closest to the middle.
        Step(60);
    }

    // Swipes the carousel until the card of `type` is the middle one, then clicks its get button;
    // the evolution is bought and equipped.
    void BuyInTheCarousel(SnakeEvolutionType type) {
        ScrollItemSelector* carousel = lobby->scrollItemSelector.Get();
        ASSERT_NE(carousel, nullptr);
        EvolutionScrollItem* card = nullptr;
        for (const auto& item : carousel->ScrollItems()) {
            auto* evolution = dynamic_cast<EvolutionScrollItem*>(item.Get());
            if (evolution && evolution->EvolutionConfig()->EvolutionType() == type) card = evolution;
        }
        ASSERT_NE(card, nullptr);
        // The price is credited first, so the purchase does not depend on the coins left over from
        // earlier ones.
        engine::AssetRegistry::Load<Currency>("Currency/Coins")->AddToValue(card->EvolutionConfig()->RuleParams().price, std::nullopt);
        // One mouse device is added at the first purchase and reused by the later ones.
        if (!mouse) mouse = engine::InputSystem::AddDevice("Mouse");
        // A card that is already in the middle gets no swipe. The limit of four keeps a carousel
        // that does not respond from looping forever; the assertion after it reports that case.
        for (int turn = 0; turn < 4 && carousel->CurrentClosestItem() != card; ++turn) SwipeTowardsTheMiddle(carousel, card);
        ASSERT_EQ(carousel->CurrentClosestItem(), card) << card->EvolutionConfig()->title << " never reached the middle";
        ClickOn(card->getButton.Get());
        Step(10);
        ASSERT_TRUE(card->EvolutionConfig()->IsEquipped()) << card->EvolutionConfig()->title;
    }

    // Presses PLAY and waits for the round to run with the player's models in place.
    void Play() {
        ClickOn(lobby->playButton.Get());
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "LevelState"; }, 600));
        // The roots are looked up again on each try because they may not exist yet when the level
        // state begins. The player pointer is stored as a side effect, and the wait succeeds only
        // once it is set, so it can be dereferenced below.
        ASSERT_TRUE(StepUntil([this] {
            auto* loop = FindRoot<TimerGameLoop>();
            auto* arena = FindRoot<SnakesManager>();
            player = arena ? arena->GetLocalSnake() : nullptr;
            return loop && loop->IsLevelStarted() && player;
        }));
        ASSERT_TRUE(StepUntil([this] { return testsupport::LevelRoadSteps::ModelsShown(*player); }, 200)) << "the player's models never arrived";
        ASSERT_TRUE(WaitForTheLoadingScreen());
        // The label's white text lies over the head; the evolutions are what is looked at here.
        game::SnakeUITestAccess::UiObject(*player->GetSnakeUI())->gameObject()->SetActive(false);
        evolutions = player->gameObject()->GetComponent<SnakeEvolutionsController>();
        ASSERT_NE(evolutions, nullptr);
        Step(2);
    }

    // Of the 7 x 7 pixels around where the point is drawn, how many are lit in the colour.
    int LitAround(const Vector3& world, const Color& colour) const {
        // A point at or behind the camera has no valid place in the picture, so it counts as not
        // lit at all. Otherwise the result lies between 0 and 49, which is the scale for the
        // thresholds used by the checks.
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        if (s.z <= 0.0f) return 0;
        int lit = 0;
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) lit += LitIn(shot.AtScreen(s.x + static_cast<float>(dx), s.y + static_cast<float>(dy)), colour) ? 1 : 0;
        }
        return lit;
    }

    // Whether the renderer is switched on in an active object and drawn in its own colour where it is.
    bool Drawn(const engine::MeshRenderer* renderer, int least = 8) const {
        if (!renderer || !renderer->enabled() || !renderer->gameObject()->activeInHierarchy()) return false;
        return LitAround(renderer->transform()->position(), renderer->GetColor("_BaseColor")) >= least;
    }

    // Both pointers are null until Play has found the local snake.
    SnakeController* player = nullptr;
    SnakeEvolutionsController* evolutions = nullptr;
    Shot shot;
};

TEST_F(EvolutionLooksRenderTest, EveryEvolutionBoughtInTheCarouselIsDrawnOnThePlayersSnakeInTheLevel) {
    BootToLobby();
    for (SnakeEvolutionType type : {SnakeEvolutionType::TwoHeads, SnakeEvolutionType::Legs, SnakeEvolutionType::AttackingDrone,
                                    SnakeEvolutionType::AssistantSnake}) {
        SCOPED_TRACE(EnumName(type));
        BuyInTheCarousel(type);
        // A failed ASSERT inside a helper only returns from that helper, so the test has to look
        // for the failure itself before it goes on.
        if (HasFatalFailure()) return;
    }
    Play();
    if (HasFatalFailure()) return;
    shot = Capture("evolution_looks_level");
    ASSERT_NE(shot.data, nullptr);
    ASSERT_NE(engine::Camera::main(), nullptr);

    {
        SCOPED_TRACE("two heads");
        SnakeHead* head = player->Head();
        ASSERT_NE(head, nullptr);
        // Index 1 is the second entry of the head parameters; entry 0 is the single head, which
        // must be inactive.
        EXPECT_EQ(head->CurrentHeadIndex(), 1);
        ASSERT_GE(game::SnakeHeadTestAccess::HeadParams(*head).size(), 2u);
        EXPECT_FALSE(game::SnakeHeadTestAccess::HeadParams(*head)[0].rootObject->activeInHierarchy()) << "the single head is hidden";
        const std::vector<EvolutionRenderer>& shown = head->EvolutionRenderers().at(0);
        ASSERT_EQ(shown.size(), 3u) << "the head, and the two heads' models";
        float left = 0.0f;
        float right = 0.0f;
        // Starts at 1 because entry 0 is the head itself. The conditional below selects the
        // variable that is assigned, so the first model's screen position goes to left and the
        // second's to right. Their distance is compared as an absolute value, so it does not
        // matter which one is further left.
        for (std::size_t i = 1; i < 3; ++i) {
            const engine::SkinnedMeshRenderer* model = shown[i].skinnedMeshRenderer;
            ASSERT_NE(model, nullptr);
            EXPECT_GE(LitAround(model->transform()->position(), model->GetColor("_BaseColor")), 20) << "head " << i << " is not drawn";
            (i == 1 ? left : right) = engine::Camera::main()->WorldToScreenPoint(model->transform()->position()).x;
        }
        // Side by side: a head's width apart on the screen.
        EXPECT_GT(std::abs(right - left), 12.0f);
    }
    {
        SCOPED_TRACE("legs");
        EXPECT_TRUE(evolutions->IsEvolutionActive(SnakeEvolutionType::Legs));
        int withLegs = 0;
        int drawnFeet = 0;
        for (const SnakeBodyPart* part : player->BodyParts()) {
            // Parts that have no legs object, or an inactive one, count neither as wearing legs
            // nor towards the feet expected.
            if (!game::SnakeBodyPartTestAccess::LegsEvolution(*part) || !game::SnakeBodyPartTestAccess::LegsEvolution(*part)->activeInHierarchy()) continue;
            ++withLegs;
            for (const engine::MeshRenderer* piece : game::SnakeBodyPartTestAccess::LegsEvolution(*part)->GetComponentsInChildren<engine::MeshRenderer>(false)) {
                if (piece->gameObject()->name() == "Foot") drawnFeet += Drawn(piece, 6) ? 1 : 0;
            }
        }
        // Without this, zero feet on zero parts would satisfy the next check. That check asks for
        // three quarters of two feet per part: four parts have 8 feet, so 6 drawn pass (24 against
        // 24) and 5 fail (20 against 24).
        ASSERT_GE(withLegs, 1) << "no part wears legs";
        // Beside the body, out of its shadow: most feet show (food may lie over one).
        EXPECT_GE(drawnFeet * 4, withLegs * 2 * 3) << drawnFeet << " of " << withLegs * 2 << " feet are drawn";
    }
    {
        SCOPED_TRACE("attacking drone");
        SnakeEvolution* evolution = nullptr;
        ASSERT_TRUE(evolutions->GetEvolutionByType(SnakeEvolutionType::AttackingDrone, evolution));
        SnakeDroneAssistant* drone = static_cast<AttackingDroneSnakeEvolution*>(evolution)->Drone();
        ASSERT_NE(drone, nullptr);
        int drawn = 0;
        const auto pieces = drone->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(false);
        for (const engine::MeshRenderer* piece : pieces) drawn += Drawn(piece) ? 1 : 0;
        EXPECT_GE(drawn, 1) << "none of the drone's " << pieces.size() << " pieces is drawn";
    }
    {
        SCOPED_TRACE("assistant snake");
        SnakeEvolution* evolution = nullptr;
        ASSERT_TRUE(evolutions->GetEvolutionByType(SnakeEvolutionType::AssistantSnake, evolution));
        AssistantSnakeController* assistant = static_cast<AssistantSnakeEvolution*>(evolution)->Assistant();
        ASSERT_NE(assistant, nullptr);
        // The assistant is a snake of its own, so its models are awaited separately from the
        // player's. The wait may step the game, which makes the earlier shot out of date.
        ASSERT_TRUE(StepUntil([&] { return testsupport::LevelRoadSteps::ModelsShown(*assistant); }, 200));
        shot = Capture("evolution_looks_assistant");
        int drawn = 0;
        for (const SnakeBodyPart* part : assistant->BodyParts()) {
            const engine::SkinnedMeshRenderer* model = part->EvolutionRenderers().at(0).front().skinnedMeshRenderer;
            // The comparison and the null check are evaluated before the conditional, so a part
            // without a model adds 0. It still counts in the total below, where at least half must
            // be drawn: of 5 parts, 3 are enough and 2 are not.
            drawn += model && LitAround(part->WorldCenter(), model->GetColor("_BaseColor")) >= 12 ? 1 : 0;
        }
        EXPECT_GE(drawn * 2, static_cast<int>(assistant->BodyParts().size())) << drawn << " of " << assistant->BodyParts().size() << " of its parts are drawn";
    }
}

} // namespace
