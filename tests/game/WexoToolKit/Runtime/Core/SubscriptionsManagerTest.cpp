/*
 * Drives the subscriptions manager against a store whose stock and ownership the test sets, and
 * against an offer screen that stays open until the test closes or continues it. A request or a
 * level end goes through the manager to the recorded offer, whose callbacks lead back to the
 * store, the ad switches and the analytics events. Tests with a table of cases often remake the
 * manager between rows, which stands for a new run; the store, the stored settings and the session
 * level outlive that, so a row has to set what it depends on. The command queue and the catalogue
 * validation are tested on their own, without a manager.
 */
#include "game/WexoToolKit/Runtime/Core/SubscriptionsTestSupport.h"

#include "game/WexoToolKit/Runtime/Core/Subscriptions/CommandQueue.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using Payload = EventPayload;

std::string Text(const Payload& payload, const char* key) { return payload::GetText(&payload, key); }

// Callers use toolkit ids and the store knows SKUs, so the manager has to translate through the
// catalogue before it asks. Ownership also rules out a purchase: in the first row the product is
// both sold and owned, and only the active answer is true.
TEST_F(SubscriptionsTest, OwnershipAndSaleAreAskedWithTheCatalogueSku) {
    struct Case {
        const char* label;
        std::set<std::string> owned;
        std::set<std::string> available;
        const char* id;
        bool active;
        bool purchasable;
    };
    // The second and last rows put the id itself into the store's sets. They would come out true
    // if the manager passed the id on untranslated.
    const Case cases[] = {
        {"the store owns the catalogue product", {MAIN_SKU}, {MAIN_SKU}, "subscription_main", true, false},
        {"a product named like the id counts for nothing", {"subscription_main"}, {"subscription_main"}, "subscription_main", false, false},
        {"sold and not owned", {}, {MAIN_SKU}, "subscription_main", false, true},
        {"not sold", {}, {}, "subscription_main", false, false},
        {"an id the catalogue does not know", {"unknown"}, {"unknown"}, "unknown", false, false},
    };
    for (const Case& c : cases) {
        // The manager stays the same for the whole table, so its answers have to follow the store
        // at the time of the call and not what it saw when it became ready.
        store->owned = c.owned;
        store->available = c.available;
        EXPECT_EQ(Subs().IsSubscriptionActive(c.id), c.active) << c.label;
        EXPECT_EQ(Subs().IsAvailableToPurchase(c.id), c.purchasable) << c.label;
    }
    EXPECT_TRUE(Contains(toolkitLines, "Subscription Data with id unknown not found"));
}

// An offer needs the right placement, a level above 0 that is a multiple of n, and more seconds
// since midnight than the cool-down.
TEST_F(SubscriptionsTest, TheBeforeLevelOfferIsDueOnEveryNthLevelOffCooldown) {
    struct Case {
        const char* label;
        int level;
        const char* placement;
        std::map<std::string, int> remoteInts;
        double secondsSinceMidnight;
        bool due;
    };
    // With no remote value n acts as 3: levels 3 and 6 divide evenly, while 4 leaves 1. Level 0
    // would divide too, so it needs its own refusal, and so does an n of 0, which cannot be a
    // divisor. The cool-down comparison is strict: 0 seconds is not past a cool-down of 0 but 1
    // second is, and noon is 43200 seconds, short of 50000.
    const Case cases[] = {
        {"level 3 with the defaults", 3, "before_level", {}, 12 * 3600.0, true},
        {"level 6", 6, "before_level", {}, 12 * 3600.0, true},
        {"level 4 is no multiple", 4, "before_level", {}, 12 * 3600.0, false},
        {"level 0 never", 0, "before_level", {}, 12 * 3600.0, false},
        {"another placement never", 3, "level_complete", {}, 12 * 3600.0, false},
        {"every level when n is 1", 1, "before_level", {{"sub_show_level_n", 1}}, 12 * 3600.0, true},
        {"n of 0 turns it off", 3, "before_level", {{"sub_show_level_n", 0}}, 12 * 3600.0, false},
        {"at exactly midnight 0 < 0 fails", 3, "before_level", {}, 0.0, false},
        {"one second after midnight", 3, "before_level", {}, 1.0, true},
        {"a cool-down longer than the time since midnight", 3, "before_level", {{"sub_show_cd", 50000}}, 12 * 3600.0, false},
    };
    for (const Case& c : cases) {
        // The remote values and the clock are set before the new manager is made, so they hold
        // whether it reads them at creation or at the call.
        remote.ints = c.remoteInts;
        engine::LocalTime::SetOverride(c.secondsSinceMidnight);
        MakeManager();
        EXPECT_EQ(SubscriptionsManager::CanShowSubscription(c.level, c.placement), c.due) << c.label;
    }
    MakeManager(false);
    EXPECT_FALSE(SubscriptionsManager::CanShowSubscription(3, "before_level")) << "not before start-up made the manager ready";
}

// The offer is requested by the end of a level, whatever its outcome. Level 2 ends with the
// default Win and shows nothing; level 3 ends with Fail and still gets the offer.
TEST_F(SubscriptionsTest, ALevelEndAtTheThirdLevelShowsTheMainOfferOnWinAndFail) {
    auto& shown = Record("SubscriptionShown");
    EndLevelAt(2);
    EXPECT_TRUE(offers->offers.empty());
    EndLevelAt(3, "Fail");
    ASSERT_EQ(offers->offers.size(), 1u);
    EXPECT_EQ(offers->offers[0].view, "Test/MainOffer");
    ASSERT_EQ(shown.size(), 1u);
    // The placement reads before_level although a level end triggered the show, which is the same
    // placement that the level rule accepts.
    EXPECT_EQ(Text(shown[0], "subscription_placement"), "before_level");
    EXPECT_EQ(Text(shown[0], "purchase_id"), MAIN_SKU);
    EXPECT_EQ(Text(shown[0], "subscription_id"), "subscription_main");
    EXPECT_TRUE(payload::GetBool(&shown[0], "hide_banner"));
    EXPECT_EQ(Text(shown[0], "subscription_show_count"), "1") << "the first offer of a fresh installation";
    ASSERT_NE(Subs().CurrentSubData(), nullptr);
    // The two counts differ by one on purpose: the event and the stored record already include
    // this show, while the context keeps the number from before it.
    EXPECT_EQ(Subs().CurrentSubData()->ScreenShowCount, 0) << "the count before this show";
    EXPECT_EQ(engine::StoredSettings::GetString("SubscriptionShowCount"), R"({"subscription_main":1})");
}

// The list is walked in order and the first entry that can be bought wins; when none can, the
// manager falls back to the main offer. That fallback goes through the usual refusal checks, so
// with the main product owned as well nothing appears.
TEST_F(SubscriptionsTest, TheAutoShowListPicksTheFirstSubscriptionForSaleElseTheMainOffer) {
    struct Case {
        const char* label;
        std::vector<SubscriptionAutoShowData> list;
        std::set<std::string> owned;
        std::vector<std::string> expectedShows;
    };
    // Each list entry pairs a subscription id with the name of one of its views. The main view of
    // disable_banner uses the same prefab as the main offer, so the other view is what shows that
    // an entry was passed over.
    const Case cases[] = {
        {"no list", {}, {}, {"show Test/MainOffer"}},
        {"the first entry for sale", {{"disable_banner", "main"}, {"subscription_main", "other"}}, {}, {"show Test/MainOffer"}},
        {"an owned entry is passed over", {{"disable_banner", "main"}, {"subscription_main", "other"}}, {BANNER_SKU}, {"show Test/OtherOffer"}},
        {"an unknown entry is passed over", {{"nope", "main"}, {"subscription_main", "other"}}, {}, {"show Test/OtherOffer"}},
        {"all owned: the main offer, refused as owned", {{"disable_banner", "main"}}, {BANNER_SKU, MAIN_SKU}, {}},
    };
    for (const Case& c : cases) {
        SDKSettings::Instance().subscriptionSettings().autoShowData = c.list;
        store->owned = c.owned;
        MakeManager();
        int ended = 0;
        // The handler refers to this pass's counter. The next pass replaces the manager, and the
        // handler with it, before it ends another level.
        Subs().OnSubscriptionRequestShowEnded.Subscribe([&] { ++ended; });
        // Picks the next multiple of 3 above the current session level, because the level is kept
        // when the manager is remade. From level 0 this gives 3, from 3 it gives 3 * (1 + 1) = 6.
        EndLevelAt(3 * (context->GameStatistic->SessionLevel() / 3 + 1));
        std::vector<std::string> shows;
        for (const std::string& line : offers->log) {
            // Searching backwards from position 0 makes this a prefix test, so other entries such
            // as CloseView are left out.
            if (line.rfind("show ", 0) == 0) shows.push_back(line);
        }
        EXPECT_EQ(shows, c.expectedShows) << c.label;
        // A shown offer is still open here, so the end has not been raised yet. A refused one ends
        // at once and has raised it already.
        EXPECT_EQ(ended, c.expectedShows.empty() ? 1 : 0) << c.label;
    }
}

// Whatever the reason for a refusal, the caller still gets its callback, so a game flow that waits
// for the offer to close is not left hanging.
TEST_F(SubscriptionsTest, ARefusedRequestEndsAtOnceWithoutCountingOrRaising) {
    struct Case {
        const char* label;
        std::function<void()> arrange;
        const char* id;
        const char* view;
    };
    // The last two rows fail on the view, not the subscription: one name is not in the catalogue
    // entry, the other is but its prefab name is empty.
    const Case cases[] = {
        {"subscriptions switched off", [] { SDKSettings::Instance().subscriptionSettings().isEnabled = false; }, "subscription_main", "main"},
        {"already active", [this] { store->owned = {MAIN_SKU}; }, "subscription_main", "main"},
        {"not for sale", [this] { store->available.clear(); }, "subscription_main", "main"},
        {"no catalogue entry", [] {}, "unknown", "main"},
        {"no such view", [] {}, "subscription_main", "missing"},
        {"a view without a template", [] {}, "subscription_main", "bare"},
    };
    auto& shown = Record("SubscriptionShown");
    for (const Case& c : cases) {
        // The rows change the shared settings and the store, so the sellable state is restored
        // before each one applies its single obstacle.
        SDKSettings::Instance().subscriptionSettings().isEnabled = true;
        store->owned.clear();
        store->available = {MAIN_SKU, BANNER_SKU, LESS_SKU};
        c.arrange();
        std::vector<std::string> order;
        Subs().OnSubscriptionRequestShowEnded.Subscribe([&] { order.push_back("ended"); });
        Subs().ShowSubscription("shop", c.id, c.view, [&] { order.push_back("closed"); });
        // On a refusal the end event comes before the caller's callback. After an offer that was
        // really shown the order is reversed and the end event comes last.
        EXPECT_EQ(order, (std::vector<std::string>{"ended", "closed"})) << c.label;
        EXPECT_TRUE(offers->offers.empty()) << c.label;
        // Also drops the handler that refers to this pass's order list, which is about to go out
        // of scope.
        MakeManager();
    }
    // Both checks cover all the rows together: none of the refusals may have raised the event or
    // written a show count.
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(engine::StoredSettings::HasKey("SubscriptionShowCount"));
}

// Requests made while an offer is open are queued. Closing the first one runs its caller's
// callback, then the closed event, and only then shows the next; the end event is held back until
// the queue has nothing left to show.
TEST_F(SubscriptionsTest, ASecondOfferWaitsAndShowsOnlyOnceTheFirstOnesClosingIsHandled) {
    std::vector<std::string> order;
    Subs().OnSubscriptionClosed.Subscribe([&](const SubscriptionClosedEventArgs& args) { order.push_back("closed event " + args.Placement); });
    Subs().OnSubscriptionRequestShowEnded.Subscribe([&] { order.push_back("ended"); });
    Subs().ShowSubscription("first", "subscription_main", "main", [&] { order.push_back("caller first"); });
    Subs().ShowSubscription("second", "subscription_main", "other", [&] { order.push_back("caller second"); });
    ASSERT_EQ(offers->offers.size(), 1u) << "the second waits";
    EXPECT_TRUE(Subs().IsSubscriptionShowing());
    // Wraps the manager's own close callback, keeping a copy of it to call first. The entry added
    // afterwards shows whether the second offer appeared within that call, without waiting for a
    // later frame.
    offers->offers[0].windowClosed = [this, &order, chain = offers->offers[0].windowClosed] {
        chain();
        order.push_back(offers->offers.size() == 2 ? "second on screen" : "second not shown");
    };
    offers->Close(0);
    EXPECT_EQ(order, (std::vector<std::string>{"caller first", "closed event first", "second on screen"}))
        << "the offers have not ended while the second one is open";
    EXPECT_TRUE(Subs().IsSubscriptionShowing());
    // Both offers count towards the same id although their views differ, and the second counts
    // from being shown, while it is still open.
    EXPECT_EQ(Subs().GetScreenShowCount("subscription_main"), 2);
    offers->Close(1);
    EXPECT_EQ(order, (std::vector<std::string>{"caller first", "closed event first", "second on screen", "caller second", "closed event second", "ended"}));
    EXPECT_FALSE(Subs().IsSubscriptionShowing());
}

// Continuing an offer only places the order with the store; the announcements, the ad switches and
// the closing of the view follow when the store answers.
TEST_F(SubscriptionsTest, BuyingFromAnOfferBuysTheSkuSwitchesAdsOffAndAnnouncesTheBoughtThenTheUpdate) {
    auto& updated = Record("SubscriptionUpdated");
    std::vector<std::string> order;
    Subs().OnSubscriptionBought.Subscribe([&](const SubscriptionBoughtEventArgs& args) {
        order.push_back("bought " + args.Sku + " " + args.Id + " " + args.Type + " " + args.ViewName);
        // Samples the recorded analytics events from inside the bought handler, which proves that
        // the bought event runs before the update is raised.
        order.push_back(updated.empty() ? "no update yet" : "update already");
    });
    Subs().OnSubscriptionUpdated.Subscribe([&](const SubscriptionUpdatedEventArgs& args) { order.push_back("updated " + args.Id); });
    Subs().ShowSubscription("shop", "subscription_main", "other", nullptr);
    offers->offers[0].onContinue();
    ASSERT_EQ(store->purchases.size(), 1u);
    EXPECT_EQ(store->purchases[0].sku, MAIN_SKU);
    EXPECT_EQ(Subs().CurrentSubData()->ViewName, "other") << "a purchase from an offer keeps the offer's context";
    store->Answer(true);
    EXPECT_EQ(order, (std::vector<std::string>{std::string("bought ") + MAIN_SKU + " subscription_main Subscription other", "no update yet",
                                               "updated subscription_main"}));
    ASSERT_EQ(updated.size(), 1u);
    // In this event purchase_id holds the toolkit id, whereas SubscriptionShown puts the store's
    // SKU under the same key.
    EXPECT_EQ(Text(updated[0], "purchase_id"), "subscription_main") << "the update names the toolkit id";
    EXPECT_FALSE(Ads().IsInterEnabled());
    EXPECT_FALSE(Ads().IsBannerEnabled());
    EXPECT_EQ(offers->log.back(), "CloseView");
}

// Two kinds of failure are covered: the store turns down an order it received, and the manager
// turns down a request before it reaches the store.
TEST_F(SubscriptionsTest, AFailedOrImpossiblePurchaseLeavesTheOfferOpenAndAdsOn) {
    Subs().ShowSubscription("shop", "subscription_main", "main", nullptr);
    offers->offers[0].onContinue();
    store->Answer(false);
    EXPECT_NE(offers->log.back(), "CloseView");
    EXPECT_TRUE(Ads().IsInterEnabled());

    // Owning the product is what makes it impossible to buy, since the store still lists it as
    // available.
    store->owned = {BANNER_SKU};
    int failures = 0;
    // Starts as true so that the later check holds only if the callback ran and was given no
    // product.
    bool withProduct = true;
    Subs().BuySubscription(nullptr, [&](const std::optional<ProductData>& p) { ++failures, withProduct = p.has_value(); }, "disable_banner", "shop", "button");
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(withProduct);
    // The first order was removed when the store answered it, so an empty list means that the
    // second request never became an order.
    EXPECT_TRUE(store->purchases.empty());
    EXPECT_TRUE(Contains(toolkitLines, "[SubscriptionsManager] Subscription with id disable_banner is not available to purchase"));
}

// A purchase from a button replaces the context left by an earlier offer, while one that names a
// real view is taken as coming from that offer and keeps it. An empty view name is treated as a
// button.
TEST_F(SubscriptionsTest, AButtonPurchaseRecordsItsOwnAnalyticsContext) {
    struct Case {
        const char* label;
        const char* viewName;
        const char* expectedView;
    };
    const Case cases[] = {{"a shop button", "button", "button"}, {"no view name", "", "button"}, {"a named view keeps the offer's", "main", "offer"}};
    for (const Case& c : cases) {
        // Plants the context of an earlier offer whose view is called offer, so that a kept
        // context can be told from a newly recorded one.
        Subs().SetCurrentSubData(SubscriptionAnalyticsData(MAIN_SKU, "before_level", "offer", 5, "subscription_main"));
        Subs().BuySubscription(nullptr, nullptr, "subscription_main", "revive", c.viewName);
        ASSERT_NE(Subs().CurrentSubData(), nullptr);
        EXPECT_EQ(Subs().CurrentSubData()->ViewName, c.expectedView) << c.label;
        EXPECT_EQ(Subs().CurrentSubData()->Sku, MAIN_SKU) << c.label;
    }
}

// Becoming ready is the moment when subscriptions owned from earlier are announced and their ad
// switches applied.
TEST_F(SubscriptionsTest, StartUpAnnouncesActiveSubscriptionsAndSwitchesTheirAdsOff) {
    store->owned = {BANNER_SKU};
    std::vector<std::string> updated;
    // Holds the offer implementation back so the handler can be attached first; with a manager
    // that is ready straight away the announcement would be over before anyone listened.
    MakeManager(false);
    Subs().OnSubscriptionUpdated.Subscribe([&](const SubscriptionUpdatedEventArgs& args) { updated.push_back(args.Id); });
    EXPECT_FALSE(Subs().IsReady());
    Subs().SetImplementation(std::move(keptOffers));
    EXPECT_TRUE(Subs().IsReady());
    EXPECT_EQ(updated, std::vector<std::string>{"disable_banner"});
    EXPECT_FALSE(Ads().IsBannerEnabled());
    EXPECT_TRUE(Ads().IsInterEnabled()) << "the banner subscription leaves interstitials on";
}

// The restored SKU is looked up in the catalogue, and a match is announced under its toolkit id.
// The store's owned set stays empty throughout, so the event alone has to switch the ads off.
TEST_F(SubscriptionsTest, ARestoredPurchaseOfACatalogueSkuCountsAsActive) {
    std::vector<std::string> updated;
    Subs().OnSubscriptionUpdated.Subscribe([&](const SubscriptionUpdatedEventArgs& args) { updated.push_back(args.Id); });
    Raise("PurchaseRestored", {{"purchase_id", std::string("com.other_product")}});
    // A number in place of the text must be ignored, just like a SKU that the catalogue does not
    // hold.
    Raise("PurchaseRestored", {{"purchase_id", 7}});
    EXPECT_TRUE(updated.empty());
    EXPECT_TRUE(Ads().IsInterEnabled());
    Raise("PurchaseRestored", {{"purchase_id", std::string(MAIN_SKU)}});
    EXPECT_EQ(updated, std::vector<std::string>{"subscription_main"});
    EXPECT_FALSE(Ads().IsInterEnabled());
}

// The callback runs once in either case: at once when no offer is due, otherwise when the offer
// closes.
TEST_F(SubscriptionsTest, TheStartUpOfferIsDueFromTheConfiguredLaunch) {
    struct Case {
        const char* label;
        int launch;
        std::map<std::string, int> remoteInts;
        bool ready;
        bool shown;
    };
    // With a configured launch of 2, launch 1 is too early and launch 2 shows the offer. A value
    // of 0 switches it off even at launch 5, so it must not be read as every launch.
    const Case cases[] = {
        {"first launch with the default", 1, {}, true, true},
        {"before the configured launch", 1, {{"sub_launch_session_n", 2}}, true, false},
        {"at the configured launch", 2, {{"sub_launch_session_n", 2}}, true, true},
        {"0 turns it off", 5, {{"sub_launch_session_n", 0}}, true, false},
        {"not before the manager is ready", 1, {}, false, false},
    };
    for (const Case& c : cases) {
        remote.ints = c.remoteInts;
        context->GameStatistic->SetLaunchCount(c.launch);
        MakeManager(c.ready);
        int closed = 0;
        Subs().FirstSubscription([&] { ++closed; });
        // The recorder can be read even when the manager is not ready, because the fixture then
        // keeps it alive itself.
        EXPECT_EQ(offers->offers.size(), c.shown ? 1u : 0u) << c.label;
        EXPECT_EQ(closed, c.shown ? 0 : 1) << c.label;
        if (c.shown) {
            offers->Close();
            EXPECT_EQ(closed, 1) << c.label;
            EXPECT_EQ(Subs().CurrentSubData()->Placement, "app_startup") << c.label;
        }
    }
}

// Counts are stored under one key as a JSON object from id to number, and a remade manager picks
// them up as a new run would.
TEST_F(SubscriptionsTest, ShowCountsSurviveARunAndADamagedRecordStartsFromZero) {
    Subs().ShowSubscription("shop", "subscription_main", "main", nullptr);
    offers->Close();
    MakeManager();
    EXPECT_EQ(Subs().GetScreenShowCount("subscription_main"), 1);
    // Text that does not parse costs all the counts but must not stop the manager from being made.
    engine::StoredSettings::SetString("SubscriptionShowCount", "not json");
    MakeManager();
    EXPECT_EQ(Subs().GetScreenShowCount("subscription_main"), 0);
    // Here the record parses and only one value has the wrong type, so that id alone falls back to
    // 0 and the other keeps its 4.
    engine::StoredSettings::SetString("SubscriptionShowCount", R"({"subscription_main":"x","disable_banner":4})");
    MakeManager();
    EXPECT_EQ(Subs().GetScreenShowCount("subscription_main"), 0);
    EXPECT_EQ(Subs().GetScreenShowCount("disable_banner"), 4);
}

// The last argument says whether the button is on view. Both calls report an appearance, but only
// the one on view also raises the shown event and adds to the count.
TEST_F(SubscriptionsTest, AButtonOnAGameScreenReportsItselfAndCountsAsAShowWhenOnView) {
    auto& appeared = Record("SubscriptionButtonAppeared");
    auto& shown = Record("SubscriptionShown");
    Subs().SendSubscriptionBuyButtonAppeared("subscription_main", "selector", false);
    Subs().SendSubscriptionBuyButtonAppeared("subscription_main", "iap_shop", true);
    ASSERT_EQ(appeared.size(), 2u);
    EXPECT_EQ(Text(appeared[1], "purchase_id"), MAIN_SKU);
    EXPECT_EQ(Text(appeared[1], "subscription_placement"), "iap_shop");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Text(shown[0], "subscription_view_name"), "main");
    EXPECT_FALSE(payload::GetBool(&shown[0], "hide_banner", true));
    EXPECT_EQ(Subs().GetScreenShowCount("subscription_main"), 1);
    // No offer was opened in this test, so the context is still null; showing an offer would have
    // set it.
    EXPECT_EQ(Subs().CurrentSubData(), nullptr) << "the analytics context stays as it was";
}

// A command is finished when it calls the function it was given, not when it returns. The first
// one hands that function out and so holds the queue; the second calls it straight away.
TEST(CommandQueueTest, RunsOneCommandAtATimeInOrder) {
    CommandQueue queue;
    std::vector<std::string> order;
    std::function<void()> firstDone;
    queue.TryExecuteCommand([&](std::function<void()> done) { order.push_back("first"), firstDone = std::move(done); });
    queue.TryExecuteCommand([&](std::function<void()> done) { order.push_back("second"), done(); });
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    EXPECT_TRUE(queue.isExecuting());
    // Finishing the first command starts the second within this same call, so the order can be
    // checked without any further step.
    firstDone();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(queue.isExecuting());
}

// The two checks are independent: a repeated id leaves the fields full, and a blank field leaves
// the ids unique. A SKU of spaces counts as blank, and an empty catalogue passes both.
TEST(SubscriptionCatalogTest, ValidatesIdsAndFields) {
    struct Case {
        const char* label;
        std::vector<SubscriptionData> entries;
        bool uniqueIds;
        bool full;
    };
    const Case cases[] = {
        {"two good entries", {{.Id = "a", .Sku = "x"}, {.Id = "b", .Sku = "y"}}, true, true},
        {"a repeated id", {{.Id = "a", .Sku = "x"}, {.Id = "a", .Sku = "y"}}, false, true},
        {"a blank sku", {{.Id = "a", .Sku = "  "}}, true, false},
        {"an empty id", {{.Id = "", .Sku = "x"}}, true, false},
        {"empty catalogue", {}, true, true},
    };
    for (const Case& c : cases) {
        SubscriptionCatalog catalog;
        catalog.Subscriptions = c.entries;
        EXPECT_EQ(catalog.ValidateSubscriptionDublicateIds(), c.uniqueIds) << c.label;
        EXPECT_EQ(catalog.ValidateFieldsFullness(), c.full) << c.label;
    }
}

} // namespace
} // namespace game::testing

namespace game::testing {
namespace {

// The overlay needs a banner subscription that is for sale and not yet owned, and a remote flag
// that is not false; with the flag unset it is still made. It also has to wait for the remote
// values, since they may switch it off.
TEST_F(SubscriptionsTest, TheClosableBannerIsMadeOnceTheRemoteValuesAreInWhenBannersCanStillBeBought) {
    struct Case {
        const char* label;
        std::set<std::string> owned;
        std::set<std::string> available;
        std::map<std::string, bool> remoteBools;
        bool made;
    };
    const Case cases[] = {
        {"banners can be bought off", {}, {MAIN_SKU, BANNER_SKU}, {}, true},
        {"already bought off", {BANNER_SKU}, {MAIN_SKU, BANNER_SKU}, {}, false},
        {"not for sale", {}, {MAIN_SKU}, {}, false},
        {"switched off remotely", {}, {MAIN_SKU, BANNER_SKU}, {{"closableBannerEnabled", false}}, false},
    };
    for (const Case& c : cases) {
        // A new run whose remote values have not come in yet.
        context->remoteConfigManager = std::make_unique<RemoteConfigManager>(std::make_unique<InitializedRemoteConfig>(),
                                                                             std::make_unique<InitializedRemoteConfig>(),
                                                                             std::make_unique<RemoteValuesFactory>(&remote));
        remote.bools = c.remoteBools;
        MakeManager(false);
        // Ownership and stock are set before the manager becomes ready, so start-up already sees
        // the state of this row.
        store->owned = c.owned;
        store->available = c.available;
        Subs().SetImplementation(std::move(keptOffers));
        // Gives an overlay that came too early time to appear before its absence is checked.
        Step(5);
        EXPECT_EQ(Subs().ClosableBanner(), nullptr) << c.label << ": not before the remote values";
        Raise("RemoteConfigUpdated");
        Step(3);
        EXPECT_EQ(Subs().ClosableBanner() != nullptr, c.made) << c.label;
        // Removes the overlay before the next row, which starts by expecting none.
        if (engine::GameObject* banner = Subs().ClosableBanner()) engine::GameObject::Destroy(banner);
        Step();
    }
}

} // namespace
} // namespace game::testing
