/*
 * Drives the debug overlay without a window: hand-built SDL events go through HandleEvent, and
 * option lists go through the registry calls. The overlay is static state shared by the tests, so
 * the fixture resets it after each one, and the trigger test also resets it between cases. Events
 * act only after Start, and options stay reachable by category and name until their token is
 * removed.
 */
#include "engine/debug/DebugOverlay.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class DebugOverlayTest : public ::testing::Test {
protected:
    void TearDown() override { DebugOverlay::Reset(); }

    static SDL_Event Key(SDL_Scancode code, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = code;
        event.key.repeat = repeat ? 1 : 0;
        return event;
    }
    // No finger id is set, so every event carries id zero and only the balance of downs and ups
    // tells how many fingers rest on the screen. Three downs in a row make three; down, up, down,
    // up, down leaves one.
    static SDL_Event Finger(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        return event;
    }
};

TEST_F(DebugOverlayTest, TheTriggersOpenAndCloseThePanelOnlyOnceStarted) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        bool openAfter;
    };
    const Case cases[] = {
        {"backquote", {Key(SDL_SCANCODE_GRAVE)}, true},
        {"F1", {Key(SDL_SCANCODE_F1)}, true},
        {"backquote twice", {Key(SDL_SCANCODE_GRAVE), Key(SDL_SCANCODE_GRAVE)}, false},
        {"a held key repeats nothing", {Key(SDL_SCANCODE_GRAVE), Key(SDL_SCANCODE_GRAVE, true)}, true},
        {"another key", {Key(SDL_SCANCODE_A)}, false},
        {"two fingers", {Finger(SDL_FINGERDOWN), Finger(SDL_FINGERDOWN)}, false},
        {"three fingers", {Finger(SDL_FINGERDOWN), Finger(SDL_FINGERDOWN), Finger(SDL_FINGERDOWN)}, true},
        {"three taps of one finger", {Finger(SDL_FINGERDOWN), Finger(SDL_FINGERUP), Finger(SDL_FINGERDOWN), Finger(SDL_FINGERUP),
                                      Finger(SDL_FINGERDOWN)}, false},
    };
    // Each case runs twice, first without Start to show that the events are ignored. The second
    // Reset drops any key or finger state left by that first run, so it can't count towards the
    // started one.
    for (const Case& c : cases) {
        DebugOverlay::Reset();
        for (const SDL_Event& event : c.events) DebugOverlay::HandleEvent(event);
        EXPECT_FALSE(DebugOverlay::IsOpen()) << c.name << ": not started";
        DebugOverlay::Reset();
        DebugOverlay::Start();
        for (const SDL_Event& event : c.events) DebugOverlay::HandleEvent(event);
        EXPECT_EQ(DebugOverlay::IsOpen(), c.openAfter) << c.name;
    }
}

TEST_F(DebugOverlayTest, OptionsAreFoundByCategoryAndNameAndLeaveWithTheirGroup) {
    int runs = 0;
    std::string typed;
    // The callbacks hold references to the locals above, so the options must be removed before
    // this test returns.
    const DebugOverlay::OptionsToken token = DebugOverlay::AddOptions({
        DebugOption{.category = "level", .name = "Go", .action = [&] { ++runs; }},
        DebugOption{.category = "level", .name = "Value", .getText = [&] { return typed; }, .setText = [&](const std::string& t) { typed = t; }},
    });
    EXPECT_TRUE(DebugOverlay::RunCommand("level", "Go"));
    EXPECT_FALSE(DebugOverlay::RunCommand("level", "Value")) << "a text is not a command";
    EXPECT_FALSE(DebugOverlay::SetText("level", "Go", "x")) << "a command takes no text";
    EXPECT_TRUE(DebugOverlay::SetText("level", "Value", "7"));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(typed, "7");
    DebugOverlay::RemoveOptions(token);
    EXPECT_FALSE(DebugOverlay::RunCommand("level", "Go"));
    EXPECT_TRUE(DebugOverlay::Options().empty());
}

TEST_F(DebugOverlayTest, ACommandMayChangeTheRegistry) {
    DebugOverlay::OptionsToken token = 0;
    // The action removes the very option that holds it while it is running. It captures the token
    // by reference because the value is known only once AddOptions has returned.
    token = DebugOverlay::AddOptions({DebugOption{.category = "c", .name = "Remove me", .action = [&] { DebugOverlay::RemoveOptions(token); }}});
    EXPECT_TRUE(DebugOverlay::RunCommand("c", "Remove me"));
    EXPECT_TRUE(DebugOverlay::Options().empty());
}

} // namespace
