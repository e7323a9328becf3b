/*
 * Follows an offer description from JSON to a live screen. Parse is first tried on its own against
 * a table of accepted and refused descriptions. Register then turns an accepted description into a
 * named prefab, which the tests instantiate and search for its view, buttons, texts and carousel.
 * A refused description gives an unset reference and leaves no prefab under its name. The ASSERT
 * checks stand before each result that later lines dereference.
 */
#include "game/WexoToolKit/UIElements/Subscriptions/RemoteOfferScreenBuilder.h"

#include "game/Modules/UIModule/Scripts/Components/PageIndicator.h"
#include "game/WexoToolKit/ToolkitTestFixture.h"
#include "game/WexoToolKit/UIElements/Subscriptions/OfferPageAnimator.h"
#include "game/WexoToolKit/UIElements/Subscriptions/SubscriptionItemController.h"
#include "game/WexoToolKit/UIElements/Subscriptions/UniversalSubscriptionView.h"
#include "game/support/UniversalSubscriptionViewTestAccess.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include <nlohmann/json.hpp>

namespace game::testing {
namespace {

using nlohmann::json;
using SubscriptionScreenServerData::AnimatedIt1::SubscriptionItemController;

// Runs each description through Parse alone, with no scene needed. An empty reason means the
// description must be accepted; otherwise it is a fragment that the error has to contain, usually
// the quoted key at fault.
TEST(OfferScreenDescriptionTest, OnlyDescriptionsOfKnownPartsAreAccepted) {
    struct Case {
        const char* label;
        json description;
        const char* reason; // empty when accepted
    };
    // One character past the limit. The table puts it under "perks", so the length rule is seen to
    // hold for a text other than the title, and the error has to name that key.
    const std::string longText(OfferScreenDescription::MAX_TEXT + 1, 'a');
    // The limits are approached from outside: nine pages, an interval of 0.1 and a pause of 10 are
    // all refused. Unknown keys don't cause a refusal, so a description with extra keys still
    // parses.
    const Case cases[] = {
        {"the bare screen", {{"screen", "UniversalOffer"}}, ""},
        {"texts, colours and pages",
         {{"screen", "UniversalOffer"}, {"title", "Spring"}, {"panelColor", "#102030"}, {"accentColor", "#10203080"}, {"pages", {{{"title", "A"}}, {{"color", "#FFFFFF"}}}}},
         ""},
        {"unknown keys are ignored", {{"screen", "UniversalOffer"}, {"onShow", "system('rm -rf /')"}}, ""},
        {"no screen kind", {{"title", "x"}}, "screen kind"},
        {"another screen kind", {{"screen", "CustomCode"}}, "screen kind"},
        {"not an object", json::array({1}), "no JSON object"},
        {"a title that is no text", {{"screen", "UniversalOffer"}, {"title", 5}}, "\"title\""},
        {"a title too long", {{"screen", "UniversalOffer"}, {"perks", longText}}, "\"perks\""},
        {"a colour by name", {{"screen", "UniversalOffer"}, {"accentColor", "gold"}}, "\"accentColor\""},
        {"a colour with bad digits", {{"screen", "UniversalOffer"}, {"panelColor", "#12345G"}}, "\"panelColor\""},
        {"too many pages", {{"screen", "UniversalOffer"}, {"pages", json::array({json::object(), json::object(), json::object(), json::object(), json::object(), json::object(), json::object(), json::object(), json::object()})}}, "\"pages\""},
        {"a page that is no object", {{"screen", "UniversalOffer"}, {"pages", {"A"}}}, "page"},
        {"an interval too short", {{"screen", "UniversalOffer"}, {"autoSwapInterval", 0.1}}, "\"autoSwapInterval\""},
        {"a pause too long", {{"screen", "UniversalOffer"}, {"showDelayAfterHide", 10}}, "\"showDelayAfterHide\""},
        {"paging as text", {{"screen", "UniversalOffer"}, {"autoSwap", "yes"}}, "\"autoSwap\""},
    };
    for (const Case& c : cases) {
        std::string error;
        const bool accepted = OfferScreenDescription::Parse(c.description, error).has_value();
        // Compares two booleans, so one line catches both a valid description refused and an
        // invalid one accepted.
        EXPECT_EQ(accepted, std::string(c.reason).empty()) << c.label << ": " << error;
        if (!accepted) {
            // Searches for a fragment instead of comparing the whole message, so the wording can
            // change as long as the faulty part is still named.
            EXPECT_NE(error.find(c.reason), std::string::npos) << c.label << ": " << error;
        }
    }
    std::string error;
    // Eight hex digits carry an alpha pair after red, green and blue. For #FF000080, FF is 255 and
    // gives red 255/255 = 1.0, while 80 is 128 and gives alpha 128/255, about 0.502.
    const auto colours = OfferScreenDescription::Parse({{"screen", "UniversalOffer"}, {"accentColor", "#FF000080"}}, error);
    ASSERT_TRUE(colours);
    EXPECT_FLOAT_EQ(colours->accentColor[0], 1.0f);
    EXPECT_NEAR(colours->accentColor[3], 128.0f / 255.0f, 1e-6);
}

class RemoteOfferScreenBuilderTest : public ToolkitTest {};

// Registers a three-page description, instantiates it and checks it twice: the wiring right after
// creation, then the running carousel and the grown panel after some frames.
TEST_F(RemoteOfferScreenBuilderTest, TheBuiltScreenIsAnOfferScreenWithItsTextsAndCarousel) {
    std::string error;
    const json description = {{"screen", "UniversalOffer"},
                              {"title", "Spring Premium"},
                              {"subscribe", "Join"},
                              {"autoSwapInterval", 4},
                              {"pages", {{{"title", "Speedy"}}, {{"title", "Tank"}}, {{"title", "Ghost"}}}}};
    const engine::PrefabReference screen = RemoteOfferScreenBuilder::Register("spring", "Screen", description, error);
    ASSERT_TRUE(screen.IsSet()) << error;
    // The prefab name is made of the first two arguments to Register under a fixed prefix, so two
    // screens need different pairs to have different names.
    EXPECT_EQ(screen.name, "RemoteOffers/spring/Screen");
    engine::GameObject* built = engine::Prefab::Instantiate(screen.name);
    ASSERT_NE(built, nullptr);
    auto* view = built->GetComponent<UniversalSubscriptionView>();
    ASSERT_NE(view, nullptr);
    // The view has to hold references to its own buttons, since buttons that merely exist in the
    // hierarchy would not be reachable through it.
    ASSERT_NE(UniversalSubscriptionViewTestAccess::Subscribe(*view).Get(), nullptr);
    ASSERT_NE(UniversalSubscriptionViewTestAccess::Close(*view).Get(), nullptr);
    std::vector<std::string> texts;
    // Gathers the texts of the whole hierarchy into one list, so the check doesn't depend on which
    // object shows a string. Screen texts and page titles are then looked up the same way.
    for (engine::Text* text : built->GetComponentsInChildren<engine::Text>(true)) texts.push_back(text->text());
    for (const char* expected : {"Spring Premium", "Join", "Speedy", "Tank", "Ghost"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    }
    auto* carousel = built->GetComponentInChildren<SubscriptionItemController>(true);
    ASSERT_NE(carousel, nullptr);
    // One animator and one indicator per page: three pages in the description give three of each,
    // matched by index.
    EXPECT_EQ(carousel->snakes.size(), 3u);
    EXPECT_EQ(carousel->pageIndicators.size(), 3u);
    // The description gives the integer 4, so this also shows that a whole number is taken for a
    // fractional setting.
    EXPECT_FLOAT_EQ(carousel->autoSwapInterval, 4.0f);
    ASSERT_NE(carousel->nextButton.Get(), nullptr);
    ASSERT_NE(carousel->previousButton.Get(), nullptr);

    // Lets the panel grow and the carousel start; the trigger and scale checks below depend on
    // these frames having passed.
    Step(30);
    EXPECT_EQ(carousel->snakes[0].Get()->LastTrigger(), "Show") << "the carousel runs once the screen is up";
    // The carousel starts on its first page, where there is nothing to go back to.
    EXPECT_FALSE(carousel->previousButton.Get()->gameObject()->activeSelf());
    EXPECT_NEAR(UniversalSubscriptionViewTestAccess::HolderTransform(*view).Get()->localScale().x, 1.0f, 1e-3) << "the panel grows in";
}

// The two ends of Register: the smallest accepted description, whose screen is built without a
// carousel, and a refused one. The unset reference and the missing prefab are checked separately,
// because a caller could still instantiate by name if a refused screen had been registered.
TEST_F(RemoteOfferScreenBuilderTest, AScreenWithoutPagesHasNoCarouselAndABadOneIsNotRegistered) {
    std::string error;
    const engine::PrefabReference plain = RemoteOfferScreenBuilder::Register("plain", "Screen", {{"screen", "UniversalOffer"}}, error);
    ASSERT_TRUE(plain.IsSet());
    engine::GameObject* built = engine::Prefab::Instantiate(plain.name);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->GetComponentInChildren<SubscriptionItemController>(true), nullptr);

    EXPECT_FALSE(RemoteOfferScreenBuilder::Register("bad", "Screen", {{"screen", "Other"}}, error).IsSet());
    EXPECT_FALSE(engine::Prefab::Exists("RemoteOffers/bad/Screen"));
}

} // namespace
} // namespace game::testing
