/*
 * Checks the tutorial popup: where it is placed, how its text is typed in and how it closes. One
 * test goes through a stage, so the manager raises the popup's events; others build a layer
 * without tutorials and raise showPopup and closePopup themselves. Offset and text-cutting rules
 * are checked directly, without waiting for frames, while fades and typing need Step to advance
 * the clock.
 */
#include "TutorialFixture.h"

#include "game/Modules/Tutorial/PopupStageAction.h"
#include "game/Modules/Tutorial/RelativePosition.h"
#include "game/support/TutorialPopupTestAccess.h"

#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"

#include <stdexcept>

namespace tutorialtest {
namespace {

using Lines = std::vector<std::string>;

class TutorialPopupTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        // The screen gets the same size as the canvases' 1280 by 720, so canvas units and screen
        // units agree and the popup's corners can be compared with the screen's edges.
        engine::Screen::SetSize(1280, 720);
    }

    // The popup's corners in screen units.
    engine::Rect ScreenRect() const {
        const auto corners = game::TutorialPopupTestAccess::RectTransform(*popup)->GetWorldCorners();
        // Corner 0 is the lower left and corner 2 the upper right; two opposite corners are enough
        // for an upright rectangle.
        return engine::Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }
};

TEST_F(TutorialPopupTest, EachPositionGivesItsUnitDirectionTimesThePadding) {
    // Diagonals are normalized too: 100 divided by the square root of 2 is 70.7107 on each axis,
    // so the popup keeps the same distance in all eight directions.
    const float d = 70.7107f;
    struct Case {
        game::RelativePosition position;
        engine::Vector3 offset;
    };
    const Case cases[] = {
        {game::RelativePosition::Up, {0, 100, 0}},       {game::RelativePosition::Down, {0, -100, 0}},
        {game::RelativePosition::Left, {-100, 0, 0}},    {game::RelativePosition::Right, {100, 0, 0}},
        {game::RelativePosition::UpRight, {d, d, 0}},    {game::RelativePosition::UpLeft, {-d, d, 0}},
        {game::RelativePosition::DownRight, {d, -d, 0}}, {game::RelativePosition::DownLeft, {-d, -d, 0}},
    };
    for (const Case& c : cases) {
        game::PopupStageAction action;
        action.relativePosition = c.position;
        action.Padding = 100.0f;
        const engine::Vector3 offset = action.CalculateOffset();
        EXPECT_NEAR(offset.x, c.offset.x, 1e-3f) << game::EnumName(c.position);
        EXPECT_NEAR(offset.y, c.offset.y, 1e-3f) << game::EnumName(c.position);
        EXPECT_EQ(offset.z, 0.0f);
    }
    // The cast forces in a value outside the eight positions above, which must throw rather than
    // fall back to some direction.
    EXPECT_THROW(game::RelativeDirection(static_cast<game::RelativePosition>(8)), std::invalid_argument);
}

TEST_F(TutorialPopupTest, AStagePopupStandsBesideItsOriginAndIsPushedBackOnScreen) {
    engine::RectTransform* origin = Element("Origin", {-80.0f, -70.0f}); // low on the left of the screen
    game::Stage stage = MakeStage("tip");
    stage.EnablePopup = true;
    stage.popupStageAction.relativePosition = game::RelativePosition::DownLeft;
    stage.popupStageAction.Padding = 100.0f;
    stage.popupStageAction.OriginPostion = origin;
    stage.popupStageAction.PopupText = "Tap here";
    // The stage is copied into the tutorial here, so its popup settings have to be complete by
    // now.
    BuildLayer({MakeTutorial("t", {stage})});
    Step();
    startTutorial.Raise("t");
    // Read without a Step in between: the popup is placed and pushed back as soon as the stage
    // starts.
    const engine::Rect placed = ScreenRect();
    EXPECT_NEAR(placed.yMin(), 0.0f, 1e-3f) << "its lowest corner was below the screen";
    EXPECT_NEAR(placed.xMin(), 0.0f, 1e-3f) << "its leftmost corner was left of the screen";
    // The full width remains, so the popup was moved and not squeezed.
    EXPECT_NEAR(placed.width, 200.0f, 1e-3f);

    Step(40);
    EXPECT_EQ(game::TutorialPopupTestAccess::Text(*popup)->text(), "Tap here") << "typed in within its 0.5 s";
    EXPECT_FLOAT_EQ(popup->canvasGroup()->alpha(), 1.0f);
    exitStage.Raise("tip");
    Step(40);
    EXPECT_FLOAT_EQ(popup->canvasGroup()->alpha(), 0.0f) << "the stage's end closes it";
    EXPECT_EQ(game::TutorialPopupTestAccess::Text(*popup)->text(), "");
}

TEST_F(TutorialPopupTest, WithoutAnOriginTheOffsetIsTakenFromTheAnchorAndACloseDuringTheFadeInStillCloses) {
    BuildLayer({});
    Step();
    showPopup.Raise(game::TutorialPopupData({}, {-70.7f, -70.7f, 0.0f}, "Hello"));
    EXPECT_EQ(game::TutorialPopupTestAccess::RectTransform(*popup)->anchoredPosition(), engine::Vector2(-70.7f, -70.7f));
    // Three frames are 0.048 s, so the close arrives while the popup is still fading in; a fade-in
    // left running would bring it back.
    Step(3);
    closePopup.Raise();
    Step(60);
    EXPECT_FLOAT_EQ(popup->canvasGroup()->alpha(), 0.0f);
    EXPECT_FALSE(popup->canvasGroup()->interactable());
}

TEST_F(TutorialPopupTest, TypingRevealsVisibleCharactersAndKeepsRichTextTagsWhole) {
    struct Case {
        const char* text;
        int visible;
        const char* expected;
    };
    // Tags don't count towards the limit, and one that is open at the cut gets closed, so 2 turns
    // "<b>Tap</b> here" into "<b>Ta</b>". A lone "<" counts as an ordinary character, a limit
    // beyond the end gives the whole text, and a two-byte UTF-8 letter counts as one.
    const Case cases[] = {
        {"Tap here", 3, "Tap"},
        {"Tap here", 0, ""},
        {"Tap here", 20, "Tap here"},
        {"<b>Tap</b> here", 2, "<b>Ta</b>"},
        {"<color=#ff0>Go</color>!", 2, "<color=#ff0>Go</color>"},
        {"a < b", 3, "a <"},
        {"\xC3\xA9t\xC3\xA9", 2, "\xC3\xA9t"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::TutorialPopup::VisiblePrefix(c.text, c.visible), c.expected) << c.text << " " << c.visible;
    EXPECT_EQ(game::TutorialPopup::VisibleLength("<b>Tap</b> here"), 8);

    BuildLayer({});
    Step();
    showPopup.Raise(game::TutorialPopupData({}, {}, "<b>Welcome</b> back"));
    // 16 frames are 0.256 s, about half of the 0.5 s; "Welcome back" has 12 visible characters, so
    // fewer must show.
    Step(16);
    const std::string half = game::TutorialPopupTestAccess::Text(*popup)->text();
    EXPECT_GT(half.size(), 3u);
    EXPECT_LT(game::TutorialPopup::VisibleLength(half), 12) << "part way through the 0.5 s: " << half;
    Step(30);
    EXPECT_EQ(game::TutorialPopupTestAccess::Text(*popup)->text(), "<b>Welcome</b> back");
}

} // namespace
} // namespace tutorialtest
