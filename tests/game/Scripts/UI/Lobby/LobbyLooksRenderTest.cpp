/*
 * Boots the whole game to the lobby and checks its look from live objects: the size and place of
 * the snake's head, and how often the carousel shows the name of its centred evolution. The
 * captured pictures are not compared with anything; the checks rest on projected positions and
 * label texts.
 */
#include "game/support/DrawnGameFixture.h"
#include "game/support/ScrollItemSelectorTestAccess.h"

#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"
#include "game/Scripts/Core/Gameplay/Snake/LobbySnakeManager.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/UI/Evolutions/ScrollItemSelector.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

using namespace game;

namespace {

// The lobby as a desktop player sees it in a 1280 x 720 window.
class LobbyLooksRenderTest : public testsupport::DrawnGameFixture {
protected:
    int Width() const override { return 1280; }
    int Height() const override { return 720; }
};

TEST_F(LobbyLooksRenderTest, TheLobbysSnakeIsDrawnLargeInTheMiddleOfTheWindow) {
    BootToLobby();
    Step(60);
    auto* manager = FindRoot<LobbySnakeManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->snake, nullptr);
    // The head is the first body part, and front() needs at least one.
    ASSERT_FALSE(manager->snake->BodyParts().empty());
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Transform* head = manager->snake->BodyParts().front()->transform();
    const engine::Vector3 centre = camera->WorldToScreenPoint(head->position());
    // A second point one head scale along world x; its distance on screen from the centre measures
    // the head in pixels.
    const engine::Vector3 side = camera->WorldToScreenPoint(head->position() + engine::Vector3(head->lossyScale().x, 0.0f, 0.0f));
    const float across = std::abs(side.x - centre.x);
    // At 720 pixels of height the least is about 51 pixels. The centre below may lie 128 pixels
    // either side of 640.
    EXPECT_GE(across, Height() / 14.0f) << "the head is " << across << " pixels across";
    EXPECT_NEAR(centre.x, Width() * 0.5f, Width() * 0.1f) << "between the upgrades and the carousel";
    Capture("lobby_snake_1280x720");
}

TEST_F(LobbyLooksRenderTest, TheCarouselNamesItsCentredEvolutionOnce) {
    BootToLobby();
    Step(30);
    ScrollItemSelector* selector = lobby->scrollItemSelector.Get();
    ASSERT_NE(selector, nullptr);
    const std::string name = ScrollItemSelectorTestAccess::SelectedItemTitle(*selector)->text();
    // An empty name would match any blank label and make the count meaningless.
    ASSERT_FALSE(name.empty()) << "the line under the carousel names the centred evolution";
    int shown = 0;
    for (const engine::Text* text : selector->gameObject()->GetComponentsInChildren<engine::Text>(false)) {
        // Only a label equal to the name counts, not one that merely contains it.
        if (text->text() == name) ++shown;
    }
    EXPECT_EQ(shown, 1) << "\"" << name << "\" is shown " << shown << " times";
    Capture("lobby_carousel_1280x720");
}

} // namespace
