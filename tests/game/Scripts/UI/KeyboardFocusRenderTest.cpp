#include "game/support/DrawnGameFixture.h"

#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Popup/IapShopPopup.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"
#include "game/Scripts/UI/Shop/ShopScreen.h"
#include "game/support/StartUpOfferSupport.h"
#include "game/WexoToolKit/UIElements/Subscriptions/SubscriptionView.h"

#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <SDL.h>

#include <cmath>
#include <vector>

using namespace game;

namespace {

// The game as a desktop player sees it in a 1280 x 720 window.
class KeyboardFocusRenderTest : public testsupport::DrawnGameFixture {
protected:
    int Width() const override { return 1280; }
    int Height() const override { return 720; }

    // The selection outline's yellow.
    static bool OutlineYellow(const Pixel& p) { return p[0] > 200 && p[1] > 170 && p[2] < 110; }

    // Outline-yellow pixels in the frame from `inner` to `outer` pixels outside the control's edges.
    static int YellowAround(const Shot& shot, const engine::Component* control, float inner, float outer) {
        const auto corners = static_cast<const engine::RectTransform*>(control->transform())->GetWorldCorners();
        int count = 0;
        for (float y = corners[0].y - outer; y <= corners[2].y + outer; y += 1.0f) {
            for (float x = corners[0].x - outer; x <= corners[2].x + outer; x += 1.0f) {
                const bool inside = x > corners[0].x - inner && x < corners[2].x + inner && y > corners[0].y - inner && y < corners[2].y + inner;
                if (!inside && OutlineYellow(shot.AtScreen(x, y))) ++count;
            }
        }
        return count;
    }

    // A key pressed and let go through the window, as SDL delivers it.
    void PressKey(SDL_Scancode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.scancode = key;
        event.key.keysym.sym = SDL_GetKeyFromScancode(key);
        Push(event);
        Step();
        event.type = SDL_KEYUP;
        event.key.state = SDL_RELEASED;
        Push(event);
        Step();
    }

    static engine::GameObject* Selected() { return engine::EventSystem::current()->currentSelectedGameObject(); }

    // A real SDL event, as the window delivers it.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
};

TEST_F(KeyboardFocusRenderTest, TheLobbyOutlinesItsSelectedButtonAndTheOutlineFollowsTheArrows) {
    BootToLobby();
    if (HasFatalFailure()) return;
    engine::Button* play = lobby->playButton.Get();
    engine::Button* skins = FindButton(lobby->gameObject(), "SkinShopButton");
    ASSERT_NE(skins, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Selected() == play->gameObject(); }, 120)) << "PLAY is selected when the lobby shows";
    Step(3);
    Shot shot = Capture("lobby_play_selected");
    ASSERT_NE(shot.data, nullptr);
    // The buttons of the row sit closer together than the outline's reach, so a neighbour's frame
    // catches a corner of the selected one's outline: it is compared with the selected one's.
    const int aroundPlay = YellowAround(shot, play, 24.0f, 34.0f);
    EXPECT_GE(aroundPlay, 600) << "a yellow outline about 30 pixels round PLAY";
    EXPECT_LE(YellowAround(shot, skins, 24.0f, 34.0f), aroundPlay / 3) << "none round a button that is not selected";

    PressKey(SDL_SCANCODE_LEFT);
    engine::GameObject* moved = Selected();
    ASSERT_NE(moved, nullptr);
    ASSERT_NE(moved, play->gameObject()) << "the arrow moves the selection off PLAY";
    Step(3);
    shot = Capture("lobby_left_of_play_selected");
    const int aroundMoved = YellowAround(shot, moved->transform(), 24.0f, 34.0f);
    EXPECT_GE(aroundMoved, 300) << "the outline went with the selection to " << moved->name();
    EXPECT_LE(YellowAround(shot, play, 24.0f, 34.0f), aroundMoved / 3) << "and left PLAY";
}

TEST_F(KeyboardFocusRenderTest, OneWheelNotchScrollsThePaidShopByALine) {
    BootToLobby();
    if (HasFatalFailure()) return;
    ClickOn(lobby->iapShopButton.Get());
    IapShopPopup* popup = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (popup = FindRoot<IapShopPopup>()) && popup->canvasGroup()->interactable(); }, 200)) << "the paid shop opens";
    Step(30);
    engine::ScrollRect* list = popup->categoriesScrollRect.Get();
    engine::RectTransform* content = popup->categoriesContainer.Get();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(content, nullptr);

    // A point of the list where the wheel reaches the list itself (not a sideways strip in it).
    const auto corners = static_cast<engine::RectTransform*>(list->transform())->GetWorldCorners();
    std::vector<engine::UiRaycastHit> hits;
    engine::Vector2 point;
    bool found = false;
    for (float y = corners[2].y - 20.0f; y > corners[0].y + 20.0f && !found; y -= 10.0f) {
        for (float x = corners[0].x + 20.0f; x < corners[2].x - 20.0f && !found; x += 40.0f) {
            engine::EventSystem::current()->RaycastAll({x, y}, hits);
            engine::GameObject* hit = hits.empty() ? nullptr : hits.front().graphic->gameObject();
            if (engine::ExecuteEvents::GetEventHandler<engine::IScrollHandler>(hit) == list->gameObject()) {
                point = {x, y};
                found = true;
            }
        }
    }
    ASSERT_TRUE(found) << "somewhere over the list the wheel scrolls it";

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = static_cast<Sint32>(point.x);
    motion.motion.y = static_cast<Sint32>(static_cast<float>(Height()) - point.y);
    Push(motion);
    Step(2);
    const float before = content->anchoredPosition().y;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1; // one notch towards the player: the list moves on
    wheel.wheel.preciseY = -1.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(wheel);
    Step(2);
    const float moved = content->anchoredPosition().y - before;
    EXPECT_NEAR(moved, engine::SdlInputBridge::WHEEL_LINE_PIXELS, 4.0f) << "one notch, one line";
    EXPECT_GE(moved, 30.0f) << "a line of text, not a pixel";
    EXPECT_LE(moved, 60.0f) << "a line, not a page";
}

TEST_F(KeyboardFocusRenderTest, TheSkinShopsBackButtonShowsItsWholeOutlineInTheWindowsCorner) {
    BootToLobby();
    if (HasFatalFailure()) return;
    ShopScreen* shop = OpenTheSkinShop();
    ASSERT_NE(shop, nullptr);
    Step(30);
    engine::Button* back = shop->backButton.Get();
    ASSERT_NE(back, nullptr);
    // Up and then left from where the shop puts the selection, as a player reaches the corner.
    for (int i = 0; i < 6 && Selected() != back->gameObject(); ++i) PressKey(SDL_SCANCODE_UP);
    for (int i = 0; i < 6 && Selected() != back->gameObject(); ++i) PressKey(SDL_SCANCODE_LEFT);
    ASSERT_EQ(Selected(), back->gameObject()) << "the arrows reach Back";
    Step(3);
    Shot shot = Capture("shop_back_selected");
    ASSERT_NE(shot.data, nullptr);
    // Each side of the outline: yellow in the strip of the outline's reach outside that edge.
    constexpr float REACH = 36.0f;
    const auto corners = static_cast<engine::RectTransform*>(back->transform())->GetWorldCorners();
    const float left = corners[0].x, bottom = corners[0].y, right = corners[2].x, top = corners[2].y;
    struct Side {
        const char* name;
        float xMin, xMax, yMin, yMax;
    };
    const Side sides[] = {{"above", left, right, top, top + REACH},
                          {"below", left, right, bottom - REACH, bottom},
                          {"left of", left - REACH, left, bottom, top},
                          {"right of", right, right + REACH, bottom, top}};
    for (const Side& side : sides) {
        int yellow = 0;
        for (float y = side.yMin; y < side.yMax; y += 1.0f) {
            for (float x = side.xMin; x < side.xMax; x += 1.0f) {
                if (x >= 0.0f && y >= 0.0f && x < Width() && y < Height() && OutlineYellow(shot.AtScreen(x, y))) ++yellow;
            }
        }
        EXPECT_GE(yellow, 40) << "the outline shows " << side.name << " Back";
    }
}

// The start-up offer opens with Subscribe selected: its whole outline shows, "No, thanks" under it covers none of it.
TEST_F(KeyboardFocusRenderTest, TheStartUpOffersSubscribeShowsItsWholeOutlineAboveNoThanks) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
    SubscriptionView* offer = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (offer = testsupport::OfferOnScreen()) != nullptr; }, 900)) << "the start-up offer opens";
    const auto button = [&](const std::string& name) -> const engine::Button* {
        for (const engine::Button* found : offer->gameObject()->GetComponentsInChildren<engine::Button>()) {
            if (found->gameObject()->name() == name) return found;
        }
        return nullptr;
    };
    const engine::Button* subscribe = button("Subscribe");
    ASSERT_TRUE(subscribe && button("NoThanks"));
    ASSERT_TRUE(StepUntil([&] {
        const engine::EventSystem* events = engine::EventSystem::current();
        return events && events->currentSelectedGameObject() == subscribe->gameObject();
    }, 600)) << "Subscribe takes the keyboard";
    Step(150); // the panel has grown in, "No, thanks" has appeared
    Shot shot = Capture("offer_subscribe_selected");
    ASSERT_NE(shot.data, nullptr);
    // The outline's line under Subscribe runs as long as the one above it: nothing covers it.
    constexpr float REACH = 36.0f;
    const auto corners = static_cast<const engine::RectTransform*>(subscribe->transform())->GetWorldCorners();
    const auto yellowIn = [&](float yMin, float yMax) {
        int yellow = 0;
        for (float y = yMin; y < yMax; y += 1.0f) {
            for (float x = corners[0].x; x < corners[2].x; x += 1.0f) {
                if (OutlineYellow(shot.AtScreen(x, y))) ++yellow;
            }
        }
        return yellow;
    };
    const int above = yellowIn(corners[2].y, corners[2].y + REACH);
    const int below = yellowIn(corners[0].y - REACH, corners[0].y);
    EXPECT_GE(above, 600) << "the outline above Subscribe";
    EXPECT_GE(below, above * 9 / 10) << "the outline under Subscribe is cut by \"No, thanks\"";
}

} // namespace
