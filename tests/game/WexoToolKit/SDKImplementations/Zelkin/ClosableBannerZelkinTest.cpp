/*
 * Checks an overlay that stays hidden until the first level prompt has been shown and follows the
 * banner events from then on. Make builds it from its prefab, and the tests switch the prompt
 * flag, raise banner events and let time pass. While it waits, the overlay repeats its check about
 * once a second, so the steps are a little longer than that. What is visible is read from the
 * content object, not from the banner itself.
 */
#include "game/WexoToolKit/SDKImplementations/Zelkin/ZelkinViewsFixture.h"

#include "game/WexoToolKit/SDKImplementations/Zelkin/ClosableBannerZelkin.h"
#include "game/support/ClosableBannerTestAccess.h"

#include "engine/scene/Prefab.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

class ClosableBannerZelkinTest : public ZelkinViewsTest {
protected:
    // Gives null when the prefab cannot be made or lacks the component, so the tests assert on the
    // result before using it.
    ClosableBannerZelkin* Make() {
        engine::GameObject* made = engine::Prefab::Instantiate(ZelkinPrefabs::CLOSABLE_BANNER);
        return made ? made->GetComponent<ClosableBannerZelkin>() : nullptr;
    }
    static bool Shown(ClosableBannerZelkin* banner) { return ClosableBannerTestAccess::Content(*banner).Get()->activeSelf(); }
};

TEST_F(ClosableBannerZelkinTest, BannerEventsAreIgnoredUntilTheFirstLevelPromptWasShown) {
    SetFirstLevelPromptShown(false);
    ClosableBannerZelkin* banner = Make();
    ASSERT_NE(banner, nullptr);
    Raise("BannerShown");
    EXPECT_FALSE(Shown(banner));
    StepSeconds(3.0f);
    EXPECT_FALSE(Shown(banner));
    EXPECT_TRUE(banner->IsWaiting());
}

TEST_F(ClosableBannerZelkinTest, ItShowsItselfWithinASecondOfThePromptUnlessBannersAreBoughtOff) {
    struct Case {
        bool bannerBoughtOff;
        bool bannerOnScreen;
        bool expectShown;
    };
    // A raised BannerShown makes no difference in the first two cases, since the overlay comes up
    // by itself. In the third the purchase keeps it hidden, although the waiting still ends.
    for (const Case& c : {Case{false, false, true}, Case{false, true, true}, Case{true, true, false}}) {
        SetFirstLevelPromptShown(false);
        store->owned.clear();
        // Ownership is set before the overlay is made, and cleared first, so no case inherits the
        // purchase of another.
        if (c.bannerBoughtOff) store->owned = {BANNER_SKU};
        ClosableBannerZelkin* banner = Make();
        ASSERT_NE(banner, nullptr);
        if (c.bannerOnScreen) Raise("BannerShown");
        StepSeconds(1.5f);
        SetFirstLevelPromptShown(true);
        // One check a second plus a small margin: by now at least one check has seen the prompt
        // flag.
        StepSeconds(1.05f);
        EXPECT_EQ(Shown(banner), c.expectShown) << c.bannerBoughtOff << c.bannerOnScreen;
        EXPECT_FALSE(banner->IsWaiting());
        engine::GameObject::Destroy(banner->gameObject());
        // Lets the destruction finish, so the old overlay does not react to the events of the next
        // case.
        Step();
    }
}

TEST_F(ClosableBannerZelkinTest, AfterThePromptItFollowsTheBannerAsTheBaseOverlayDoes) {
    SetFirstLevelPromptShown(true);
    ClosableBannerZelkin* banner = Make();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->IsWaiting()) << "the first check succeeds at once";
    EXPECT_TRUE(Shown(banner));
    Raise("BannerHidden");
    EXPECT_FALSE(Shown(banner));
    Raise("BannerShown");
    EXPECT_TRUE(Shown(banner));
}

TEST_F(ClosableBannerZelkinTest, ABannerHiddenBeforeThePromptIsIgnored) {
    SetFirstLevelPromptShown(false);
    ClosableBannerZelkin* banner = Make();
    ASSERT_NE(banner, nullptr);
    // The content is switched on by hand because it starts hidden; otherwise an ignored hide event
    // would look the same as an obeyed one.
    ClosableBannerTestAccess::Content(*banner).Get()->SetActive(true);
    Raise("BannerHidden");
    EXPECT_TRUE(Shown(banner));
}

TEST_F(ClosableBannerZelkinTest, DestroyedWhileWaitingNoReactionRunsAfterwards) {
    SetFirstLevelPromptShown(false);
    ClosableBannerZelkin* banner = Make();
    ASSERT_NE(banner, nullptr);
    // Held before the banner is destroyed, so the test can ask about the content later without
    // touching a dead banner.
    engine::Ref<engine::GameObject> content(ClosableBannerTestAccess::Content(*banner).Get());
    engine::GameObject::Destroy(banner->gameObject());
    Step();
    SetFirstLevelPromptShown(true);
    // Long enough for a leftover check to fire with the prompt now shown, and the event after it
    // tries a leftover subscription.
    StepSeconds(2.0f);
    Raise("BannerShown");
    EXPECT_FALSE(content.IsAlive());
}

TEST_F(ClosableBannerZelkinTest, BeforeTheToolkitHasItsRateUsRulesItKeepsWaiting) {
    // With the manager gone, the prompt flag cannot be asked for. The overlay takes that as "not
    // yet" and goes on waiting, even though the flag is set.
    context->RateUsManager.reset();
    SetFirstLevelPromptShown(true);
    ClosableBannerZelkin* banner = Make();
    ASSERT_NE(banner, nullptr);
    StepSeconds(2.0f);
    EXPECT_FALSE(Shown(banner));
    EXPECT_TRUE(banner->IsWaiting());
}

} // namespace
} // namespace game::testing
