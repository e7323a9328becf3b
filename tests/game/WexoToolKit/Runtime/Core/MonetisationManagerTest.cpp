/*
 * Tests the manager that shows the consent dialog, reports its outcomes and opens it by itself. A
 * fake consent implementation records the view calls it gets, and the tests invoke its outcome
 * signals by hand to play the user. Results are read from two sides: payloads recorded from the
 * event bus, and the on/off values the fixture collects from ConsentStateChanged. A second fixture
 * drives the same manager through session levels and wins to test the automatic opening.
 */
#include "game/WexoToolKit/Runtime/Core/Ads/AdsTestSupport.h"

#include "game/WexoToolKit/Runtime/Core/Consent/ConsentImplementations.h"
#include "game/WexoToolKit/Runtime/Core/Consent/ConsentViewAutoPresenter.h"
#include "game/WexoToolKit/Runtime/Core/MonetisationManager.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"

#include "engine/storage/StoredSettings.h"

namespace game::testing {
namespace {

class MonetisationManagerTest : public AdsTest {
protected:
    // The base SetUp must run first, because Manager() dereferences the context it prepares. The
    // subscription belongs to that one manager, so a test that calls BuildContext has to subscribe
    // again to keep filling `states`.
    void SetUp() override {
        AdsTest::SetUp();
        Manager().ConsentStateChanged.Subscribe([this](bool on) { states.push_back(on); });
    }
    MonetisationManager& Manager() { return *context->MonetizationManager; }
    // The placement and type of each payload recorded under `name`.
    std::vector<std::string> Placements(const std::string& name) {
        std::vector<std::string> placements;
        // Each entry joins both fields with a slash, for example "shop_skin/default", so one
        // comparison checks placement and type together.
        for (const EventPayload& p : recorded[name]) placements.push_back(payload::GetText(&p, "consent_placement") + "/" + payload::GetText(&p, "consent_type"));
        return placements;
    }
    std::vector<bool> states;
};

TEST_F(MonetisationManagerTest, ShowingAndEachOutcomeAreReportedWithTheLastPlacement) {
    Record("ConsentShown");
    Record("ConsentAgreed");
    Record("ConsentDeclined");
    Record("ConsentClosed");
    Manager().ShowConsent("shop_skin");
    EXPECT_EQ(consent->calls, std::vector<std::string>{"ShowDefaultView shop_skin"});
    EXPECT_EQ(Placements("ConsentShown"), std::vector<std::string>{"shop_skin/default"});

    // An empty placement falls back to the one given to ShowConsent. The "settings" sent with the
    // decline is used for that event alone: the later OnBack, again empty, is still reported under
    // "shop_skin".
    consent->OnAgree.Invoke(""); // an outcome without placement
    consent->OnDisagree.Invoke("settings");
    consent->OnBack.Invoke("");
    EXPECT_EQ(Placements("ConsentAgreed"), std::vector<std::string>{"shop_skin/default"});
    EXPECT_EQ(Placements("ConsentDeclined"), std::vector<std::string>{"settings/default"});
    EXPECT_EQ(Placements("ConsentClosed"), std::vector<std::string>{"shop_skin/default"});
    EXPECT_EQ(states, (std::vector<bool>{true, false})) << "backing out is no change of state";
}

TEST_F(MonetisationManagerTest, OnlyTheRunOfTheFirstAgreementCountsAsApplied) {
    EXPECT_FALSE(Manager().IsAppliedInThisSession());
    consent->OnAgree.Invoke("before_level");
    EXPECT_TRUE(Manager().IsAppliedInThisSession());
    EXPECT_EQ(engine::StoredSettings::GetInt("underMonetizationConsent"), 1);

    // The new manager starts with its session flag off, while the stored value 1 survives. The
    // second agreement therefore finds consent already stored and does not turn the flag on.
    BuildContext(); // a later run on the same data
    Manager().ConsentStateChanged.Subscribe([this](bool on) { states.push_back(on); });
    consent->OnAgree.Invoke("before_level");
    EXPECT_FALSE(Manager().IsAppliedInThisSession());
    EXPECT_EQ(engine::StoredSettings::GetInt("underMonetizationConsent"), 1);
}

TEST_F(MonetisationManagerTest, ApplyingAndDecliningReportTheStateTwice) {
    Manager().ApplyConsent("settings");
    EXPECT_TRUE(consent->applied);
    // Each call adds two equal values. The list is not cleared in between, so after the decline it
    // holds both pairs, four entries in all.
    EXPECT_EQ(states, (std::vector<bool>{true, true}));
    Manager().DeclineConsent("settings");
    EXPECT_FALSE(Manager().IsConsentApplyed());
    EXPECT_EQ(states, (std::vector<bool>{true, true, false, false}));
}

TEST_F(MonetisationManagerTest, TheCustomViewNeedsBothTheSettingAndItsTemplate) {
    MonetizationSettings& settings = SDKSettings::Instance().monetizationSettings();
    // Only the switch is on for the first ShowConsent, so the default view opens. The template
    // name is set after SetImplementation and still takes effect, so the choice of view is made at
    // each showing.
    settings.useCustomView = true;
    auto& shown = Record("ConsentShown");
    auto implementation = std::make_unique<FakeConsent>();
    // The raw pointer is taken before the move, since the manager owns the fake afterwards and the
    // test still has to read its calls and invoke its signals.
    FakeConsent* custom = implementation.get();
    Manager().SetImplementation(std::move(implementation));
    Manager().ShowConsent("shop_skin");
    settings.customViewTemplate.name = "Consent/CustomView";
    Manager().ShowConsent("shop_skin");
    EXPECT_EQ(custom->calls, (std::vector<std::string>{"ShowDefaultView shop_skin", "ShowCustomView shop_skin"}));
    ASSERT_EQ(shown.size(), 2u);
    // The first showing is already reported as "custom", although it went to ShowDefaultView: the
    // switch was on and only the template name was missing.
    EXPECT_EQ(payload::GetText(&shown[0], "consent_type"), "custom");
    // Keeps the fixture's pointer on the implementation now in use instead of the one just
    // replaced.
    consent = custom;
    custom->OnAgree.Invoke("shop_skin");
    EXPECT_EQ(states, std::vector<bool>{true}) << "the new implementation's outcomes are heard";
}

TEST_F(MonetisationManagerTest, TheBusConsentStatusIsPassedOn) {
    Raise("MonetizationConsent", {{"monetization_consent_status", true}});
    Raise("MonetizationConsent", {{"monetization_consent_status", false}});
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Contains(toolkitLines, "MonetizationManager: OnConsent: True"));
}

TEST_F(MonetisationManagerTest, AutoShowAtStartOpensOnlyWithoutConsentAndWhenTheSettingsAsk) {
    struct Case {
        const char* label;
        bool applied;
        bool autoShow;
        bool opens;
    };
    const Case cases[] = {
        {"not applied, asked", false, true, true},
        {"not applied, not asked", false, false, false},
        {"applied", true, true, false},
    };
    for (const Case& c : cases) {
        // All cases share one manager and one fake, so the calls of the case before must be
        // dropped or they would show up in this comparison.
        consent->calls.clear();
        consent->applied = c.applied;
        SDKSettings::Instance().monetizationSettings().autoShowConsent = c.autoShow;
        Manager().TryAutoShowConsent();
        EXPECT_EQ(consent->calls, c.opens ? std::vector<std::string>{"ShowDefaultView application_start"} : std::vector<std::string>{}) << c.label;
    }
}

TEST_F(MonetisationManagerTest, ThisEditionsConsentOnlyReportsTheShowing) {
    auto& shown = Record("ConsentShown");
    // This implementation counts as applied, so the automatic showing is skipped even with the
    // setting on. An explicit ShowConsent is still reported, but no outcome follows it and
    // `states` stays empty.
    Manager().SetImplementation(std::make_unique<DummyConsent>());
    SDKSettings::Instance().monetizationSettings().autoShowConsent = true;
    Manager().TryAutoShowConsent();
    EXPECT_TRUE(shown.empty()) << "the dummy consent counts as applied";
    Manager().ShowConsent("shop_skin");
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(states.empty());
}

// The dialog opens by itself after levels; the test reaches the session level, then raises "Win".
class ConsentAutoPresenterTest : public MonetisationManagerTest {
protected:
    void WinAtSessionLevel(int level) {
        ReachSessionLevel(level);
        Raise("Win");
    }
};

TEST_F(ConsentAutoPresenterTest, OpensAfterLevelsUnderTheRemoteRules) {
    struct Case {
        const char* label;
        int sessionLevel;
        // Keys left out of the map take their default values, so each case names just the rule it
        // changes.
        std::map<std::string, int> remoteInts;
        // The clock against which the cool-down is measured. Noon is 12 * 3600 = 43200 seconds: a
        // cool-down of 50000 has not passed by then, one of 40000 has. The comparison is strict,
        // so 0 seconds against a cool-down of 0 does not open the dialog.
        double secondsSinceMidnight;
        bool applied;
        bool opens;
    };
    const Case cases[] = {
        {"level 2 with the defaults", 2, {}, 12 * 3600.0, false, true},
        {"level 3 is not a multiple of 2", 3, {}, 12 * 3600.0, false, false},
        {"consent already applied", 2, {}, 12 * 3600.0, true, false},
        {"a level cycle of 0 stops it", 2, {{"bright_show_level_cycle", 0}}, 12 * 3600.0, false, false},
        {"a launch session of 0 stops it", 2, {{"bright_launch_session", 0}}, 12 * 3600.0, false, false},
        {"from the third launch only", 2, {{"bright_launch_session", 3}}, 12 * 3600.0, false, false},
        {"a cool-down below 0 stops it", 2, {{"bright_show_cd", -1}}, 12 * 3600.0, false, false},
        {"at exactly midnight 0 < 0 fails", 2, {}, 0.0, false, false},
        {"a cool-down longer than the time since midnight", 2, {{"bright_show_cd", 50000}}, 12 * 3600.0, false, false},
        {"a cool-down shorter than it", 2, {{"bright_show_cd", 40000}}, 12 * 3600.0, false, true},
    };
    for (const Case& c : cases) {
        remote.ints = c.remoteInts;
        engine::LocalTime::SetOverride(c.secondsSinceMidnight);
        // Without this the launch count would grow with every case, and the sixth one, which asks
        // for the third launch, would no longer be run too early for its rule.
        engine::StoredSettings::DeleteKey("LaunchCount"); // each case is the first launch
        BuildContext(); // a new run: session level 0, the cool-down counted from this day's midnight
        // Set after BuildContext because the new run starts with a fresh fake; that is also why
        // its calls need no clearing between cases.
        consent->applied = c.applied;
        WinAtSessionLevel(c.sessionLevel);
        EXPECT_EQ(consent->calls, c.opens ? std::vector<std::string>{"ShowDefaultView before_level"} : std::vector<std::string>{}) << c.label;
    }
}

TEST_F(ConsentAutoPresenterTest, WaitsForADueOfferToEndFirst) {
    context->subscriptionManager->SetImplementation(std::make_unique<DummySubscription>());
    // 6 is a multiple of both 2 and 3, so the two rules fall due on the same win and the consent
    // dialog has to give way.
    WinAtSessionLevel(6); // the consent rule and the every-third-level offer rule both hold
    EXPECT_TRUE(consent->calls.empty());
    EXPECT_TRUE(context->MonetizationManager->AutoPresenter()->IsWaitingForOffer());
    context->subscriptionManager->OnSubscriptionRequestShowEnded.Invoke();
    EXPECT_EQ(consent->calls, std::vector<std::string>{"ShowDefaultView before_level"});
    context->subscriptionManager->OnSubscriptionRequestShowEnded.Invoke();
    EXPECT_EQ(consent->calls.size(), 1u) << "the wait ends with the first offer end";

    consent->calls.clear();
    engine::StoredSettings::SetInt("com.wexogames.coilfray_subscription_main", 1); // subscribed: no offer to wait for
    // 12 is again a multiple of 2 and 3, so only the stored subscription removes the offer. The
    // dialog now opens on the win itself, with no offer end raised.
    WinAtSessionLevel(12);
    EXPECT_EQ(consent->calls, std::vector<std::string>{"ShowDefaultView before_level"});
}

} // namespace
} // namespace game::testing
