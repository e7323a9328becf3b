/*
 * Checks the rotation that picks which variant of an offer view is shown next. Closing an offer
 * moves that view's index on, using a variant count from the remote configuration, and the indexes
 * are kept as one JSON object in the stored settings. The wheel must exist before the offer is
 * closed, as it reacts to the closing, and a new wheel takes up what an earlier one stored.
 */
#include "game/WexoToolKit/Runtime/Core/Subscriptions/RemoteSubWeel.h"

#include "game/WexoToolKit/Runtime/Core/SubscriptionsTestSupport.h"

namespace game::testing {
namespace {

class RemoteSubWeelTest : public SubscriptionsTest {
protected:
    std::unique_ptr<RemoteSubWeel> MakeWeel() { return std::make_unique<RemoteSubWeel>(context->remoteConfigManager.get(), &Subs()); }

    // Shows and closes one offer of the view, as the player would.
    void ShowAndClose(const std::string& id, const std::string& view) {
        // The count before showing is also the index of the offer about to open, so exactly that
        // one is closed. The step gives the closing a frame to take effect before the caller looks
        // at the index.
        const std::size_t before = offers->offers.size();
        Subs().ShowSubscription("lobby", id, view, nullptr);
        ASSERT_EQ(offers->offers.size(), before + 1) << id << " " << view;
        offers->Close(before);
        Step();
    }

    static std::string Stored() { return engine::StoredSettings::GetString(RemoteSubWeel::WHEEL_INDEX_KEY, "<none>"); }
};

TEST_F(RemoteSubWeelTest, EachClosedOfferMovesItsViewToTheNextVariant) {
    // A count of 3 allows the indexes 0, 1 and 2, and index 0 gives an empty postfix. Four
    // closings go 0, 1, 2, 0, 1, so the stored index ends at 1.
    remote.ints["subscription_main_main_wheel"] = 3;
    std::unique_ptr<RemoteSubWeel> weel = MakeWeel();
    EXPECT_EQ(weel->GetCurrentRemotePostfix("subscription_main", "main"), "");
    const char* postfixes[] = {"1", "2", "", "1"};
    for (const char* postfix : postfixes) {
        ShowAndClose("subscription_main", "main");
        EXPECT_EQ(weel->GetCurrentRemotePostfix("subscription_main", "main"), postfix);
    }
    EXPECT_EQ(Stored(), R"({"subscription_mainmain":1})");
    EXPECT_EQ(weel->GetCurrentIndex("subscription_main", "other"), 0) << "another view keeps its own index";
    EXPECT_EQ(MakeWeel()->GetCurrentIndex("subscription_main", "main"), 1) << "the index lasts into the next run";
}

TEST_F(RemoteSubWeelTest, AViewWithFewerThanTwoVariantsIsForgottenAtItsClosing) {
    struct Case {
        const char* label;
        std::map<std::string, int> remoteInts;
    };
    const Case cases[] = {{"the default count of 1", {}}, {"a count of 0", {{"subscription_main_main_wheel", 0}}}};
    for (const Case& c : cases) {
        // Both cases start from the same stored text, since the closing rewrites it. The
        // "less_adsmain" entry belongs to another view and has to survive when the main one is
        // removed.
        engine::StoredSettings::SetString(RemoteSubWeel::WHEEL_INDEX_KEY, R"({"subscription_mainmain":2,"less_adsmain":1})");
        remote.ints = c.remoteInts;
        std::unique_ptr<RemoteSubWeel> weel = MakeWeel();
        ShowAndClose("subscription_main", "main");
        EXPECT_EQ(weel->GetCurrentRemotePostfix("subscription_main", "main"), "") << c.label;
        EXPECT_EQ(Stored(), R"({"less_adsmain":1})") << c.label;
    }
}

TEST_F(RemoteSubWeelTest, ADamagedOrEmptyStoredRotationStartsAfresh) {
    // The texts cover nothing stored, broken JSON, JSON that is no object, and an index that is no
    // number. The last one is still stored when the next wheel is made, and one closing with a
    // count of 2 replaces it with 1.
    const char* stored[] = {"", "{not json", "[1,2]", R"({"subscription_mainmain":"two"})"};
    for (const char* text : stored) {
        engine::StoredSettings::SetString(RemoteSubWeel::WHEEL_INDEX_KEY, text);
        EXPECT_EQ(MakeWeel()->GetCurrentIndex("subscription_main", "main"), 0) << text;
    }
    remote.ints["subscription_main_main_wheel"] = 2;
    std::unique_ptr<RemoteSubWeel> weel = MakeWeel();
    ShowAndClose("subscription_main", "main");
    EXPECT_EQ(Stored(), R"({"subscription_mainmain":1})");
}

TEST_F(RemoteSubWeelTest, TheIndexWrapsBelowTheVariantCount) {
    std::unique_ptr<RemoteSubWeel> weel = MakeWeel();
    struct Case {
        int current;
        int count;
        int next;
    };
    // The case 5 of 3 stands for an index left over from a larger count: the next index is 0, not
    // 6. An index at the last variant, such as 2 of 3, also returns to 0.
    const Case cases[] = {{0, 3, 1}, {1, 3, 2}, {2, 3, 0}, {5, 3, 0}, {0, 2, 1}, {1, 2, 0}};
    for (const Case& c : cases) {
        weel->SetCurrentIndex("disable_banner", "main", c.current);
        EXPECT_EQ(weel->UpdateWheelIndex("disable_banner", "main", c.count), c.next) << c.current << " of " << c.count;
        EXPECT_EQ(weel->GetCurrentIndex("disable_banner", "main"), c.next);
    }
}

} // namespace
} // namespace game::testing
