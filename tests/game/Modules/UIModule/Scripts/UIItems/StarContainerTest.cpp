/*
 * Tests two widgets over simulated time: a row of stars that fills one by one up to a progress
 * value, and a settings button that slides a container of sub-buttons in and out. The objects are
 * built by hand, with private parts set through the test-access helpers. A frame is stepped before
 * the first reading, because the widgets take their starting state on that frame. After that the
 * tests trigger a change and check it both during and after its animation.
 */
#include "game/Modules/UIModule/UiModuleFixture.h"

#include "game/Modules/UIModule/Scripts/UIItems/SettingsButton.h"
#include "game/Modules/UIModule/Scripts/UIItems/Star.h"
#include "game/Modules/UIModule/Scripts/UIItems/StarContainer.h"
#include "game/support/SettingsButtonTestAccess.h"
#include "game/support/StarContainerTestAccess.h"
#include "game/support/StarTestAccess.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/render/Texture2D.h"

namespace {

class UiItemsTest : public uimodule::UiModuleFixture {
protected:
    // Builds a row of stars, each with a Blank and a Filled image, and adds them both to the
    // container and to the stars list that Filled() counts.
    game::StarContainer* MakeStars(int count) {
        engine::GameObject* row = MakeUiObject("Stars");
        auto* container = row->AddComponent<game::StarContainer>();
        for (int i = 0; i < count; ++i) {
            engine::GameObject* object = MakeUiObject("Star" + std::to_string(i), row->transform());
            auto* star = object->AddComponent<game::Star>();
            game::StarTestAccess::SetBlank(*star, MakeUiObject("Blank", object->transform())->AddComponent<engine::Image>());
            game::StarTestAccess::SetStar(*star, MakeUiObject("Filled", object->transform())->AddComponent<engine::Image>());
            game::StarContainerTestAccess::AddStar(*container, star);
            // The list only grows here, so clear it before building a second row; otherwise
            // Filled() would read stars that were destroyed.
            stars.push_back(star);
        }
        Step(); // the first frame blanks them
        return container;
    }

    // A star counts as filled when its Filled image object is active, whatever its scale or alpha
    // at that moment.
    int Filled() const {
        int filled = 0;
        for (game::Star* star : stars) filled += game::StarTestAccess::StarImage(*star)->gameObject()->activeSelf() ? 1 : 0;
        return filled;
    }

    std::vector<game::Star*> stars;
};

TEST_F(UiItemsTest, StarsFillOneAfterAnotherUpToTheProgress) {
    struct Case {
        int progress;
        int filled;
    };
    // Covers values outside the row: -2 fills nothing, like 0, and 7 fills the three stars there
    // are.
    for (const Case& c : {Case{0, 0}, Case{-2, 0}, Case{2, 2}, Case{3, 3}, Case{7, 3}}) {
        stars.clear();
        game::StarContainer* container = MakeStars(3);
        ASSERT_EQ(Filled(), 0) << "blank on the first frame";
        container->SetProgress(c.progress);
        // SetProgress starts the fill but must not show a star within the same call.
        EXPECT_EQ(Filled(), 0) << "the fill runs over time";
        if (c.filled > 0) {
            Step(2);
            EXPECT_EQ(Filled(), 1) << "the first star fills at once";
        }
        // Allows 0.7 s for each of three stars plus 0.1 s to spare, 2.2 s in all. Smaller values
        // wait as long, so a star filled by mistake would show.
        StepSeconds(0.7f * 3 + 0.1f);
        EXPECT_EQ(Filled(), c.filled) << "progress " << c.progress;
        for (game::Star* star : stars) {
            // Stars beyond the progress never played their animation, so the end values are
            // checked on filled ones alone.
            if (!game::StarTestAccess::StarImage(*star)->gameObject()->activeSelf()) continue;
            EXPECT_NEAR(game::StarTestAccess::StarImage(*star)->transform()->localScale().x, 1.0f, 1e-4f);
            EXPECT_NEAR(game::StarTestAccess::StarImage(*star)->color().a, 1.0f, 1e-4f);
            EXPECT_NEAR(star->transform()->localEulerAngles().z, 0.0f, 1e-3f) << "turned out and back";
        }
        // The stars are children of the container's object and go with it, which leaves the
        // pointers in the list stale until the next pass clears them.
        engine::GameObject::Destroy(container->gameObject());
        Step();
    }
}

TEST_F(UiItemsTest, SettingsButtonExpandsToTenAndItsSubButtonsChangeOnlyTheirOwnIcons) {
    using Access = game::SettingsButtonTestAccess;
    // Both sprites use the same white texture. The checks compare sprite pointers, so two separate
    // objects are enough to tell them apart.
    auto off = engine::Sprite::Create(engine::Texture2D::White());
    auto on = engine::Sprite::Create(engine::Texture2D::White());
    game::SettingsButton* settings = nullptr;
    engine::RectTransform* container = nullptr;
    std::vector<engine::Button*> buttons;
    {
        // The scope closes before the first Step, so the button, its container and the three
        // sub-buttons are set by the time a frame runs.
        engine::World::ConstructionScope scope;
        engine::GameObject* object = MakeUiObject("Settings");
        object->AddComponent<engine::Button>();
        container = static_cast<engine::RectTransform*>(MakeUiObject("Container", object->transform())->transform());
        // The height of 240 is also the y position where the collapsed container is expected to
        // rest.
        container->SetSizeDelta({100.0f, 240.0f});
        settings = object->AddComponent<game::SettingsButton>();
        game::SettingsButtonTestAccess::SetElementsContainer(*settings, container);
        // Points at the data inside the settings button, so the fields are filled in place. The
        // order sound, music, vibro makes buttons[1] the music button.
        for (game::SettingsButton::Data* d : {&Access::SoundBtn(*settings), &Access::MusicBtn(*settings), &Access::VibroBtn(*settings)}) {
            engine::GameObject* sub = MakeUiObject("Sub", container->transform());
            buttons.push_back(sub->AddComponent<engine::Button>());
            d->button = buttons.back();
            d->Logo = sub->AddComponent<engine::Image>();
            // Off comes first and on second; a State of true must show the second sprite.
            d->Sprites = {off, on};
        }
    }
    int animated = 0;
    settings->OnAnimateButtons.Subscribe([&] { ++animated; });
    // The first frame parks the container and puts the sprites on the logos.
    Step();
    EXPECT_NEAR(container->localPosition().y, 240.0f, 1e-4f) << "parked at its full height";
    EXPECT_TRUE(Access::SoundBtn(*settings).State && Access::MusicBtn(*settings).State && Access::VibroBtn(*settings).State);
    EXPECT_EQ(Access::MusicBtn(*settings).Logo->sprite(), on);

    settings->gameObject()->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(settings->isShown());
    // Longer than the slide, so the position read next is its end.
    StepSeconds(0.3f);
    EXPECT_NEAR(container->localPosition().y, 10.0f, 1e-4f) << "the first expansion ends at 10";
    EXPECT_EQ(animated, 1);

    buttons[1]->Press(); // music
    EXPECT_FALSE(Access::MusicBtn(*settings).State);
    EXPECT_EQ(Access::MusicBtn(*settings).Logo->sprite(), off);
    EXPECT_TRUE(Access::SoundBtn(*settings).State && Access::VibroBtn(*settings).State) << "the others keep their state";
    EXPECT_EQ(Access::SoundBtn(*settings).Logo->sprite(), on);
    EXPECT_TRUE(settings->isShown()) << "a sub-button does not collapse the menu";

    // The same button collapses the menu when it is already shown, sending the container back to
    // 240.
    settings->gameObject()->GetComponent<engine::Button>()->Press();
    StepSeconds(0.3f);
    EXPECT_NEAR(container->localPosition().y, 240.0f, 1e-4f);
    EXPECT_EQ(animated, 1) << "raised only by an expansion";
}

} // namespace
