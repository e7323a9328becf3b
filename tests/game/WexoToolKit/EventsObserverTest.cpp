/*
 * Pins down how EventsObserver delivers named events, mostly through handlers that write to a
 * shared call log. Tests subscribe handlers, raise an event and compare the log with the expected
 * order, including handlers that subscribe, unsubscribe or throw in the middle of a raise. The
 * last two tests leave the bus aside: one checks how event names are put together from enum
 * members, the other how typed reads of a payload fall back.
 */
#include "ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"

#include <stdexcept>

namespace game::testing {
namespace {

class EventsObserverTest : public ToolkitTest {
protected:
    EventsObserver& Bus() { return EventsObserver::Instance(); }
    // Handlers append here as they run, so the content shows both who ran and in which order.
    std::vector<std::string> calls;
};

// The second handler sees the key written by the first, so they are given the same payload and not
// copies. The number 3 also reads back as the text "3".
TEST_F(EventsObserverTest, HandlersRunInSubscriptionOrderAndShareOnePayload) {
    Bus().SubscribeToEvent("Win", [this](EventPayload* p) {
        calls.push_back("first " + payload::GetText(p, "level_number"));
        (*p)["seen_by_first"] = true;
    });
    Bus().SubscribeToEvent("Win", [this](EventPayload* p) {
        calls.push_back(std::string("second ") + (payload::GetBool(p, "seen_by_first") ? "sees change" : "fresh"));
    });
    Bus().RaiseEvent("Win", EventPayload{{"level_number", 3}});
    EXPECT_EQ(calls, (std::vector<std::string>{"first 3", "second sees change"}));
}

// A raise runs the handlers that were there when it began. The first raise logs outer and adds
// inner; the second logs outer, then inner.
TEST_F(EventsObserverTest, SubscribingDuringARaiseFirstRunsOnTheNextRaise) {
    Bus().SubscribeToEvent("Start", [this](EventPayload*) {
        calls.push_back("outer");
        // The size check limits this to the first raise; without it, each raise would add one more
        // inner handler.
        if (calls.size() == 1) Bus().SubscribeToEvent("Start", [this](EventPayload*) { calls.push_back("inner"); });
    });
    Bus().RaiseEvent("Start", nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"outer"});
    Bus().RaiseEvent("Start", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "outer", "inner"}));
}

TEST_F(EventsObserverTest, HandlerUnsubscribedDuringARaiseIsStillCalledInThatRaise) {
    // Declared ahead of both handlers because the first one captures it by reference and reads the
    // id, which is assigned only when the second subscribes.
    EventsObserver::Subscription second = 0;
    Bus().SubscribeToEvent("Fail", [&](EventPayload*) {
        calls.push_back("first");
        Bus().UnsubscribeFromEvent("Fail", second);
    });
    second = Bus().SubscribeToEvent("Fail", [this](EventPayload*) { calls.push_back("second"); });
    Bus().RaiseEvent("Fail", nullptr);
    // On this raise the first handler unsubscribes an id that is already gone, which changes
    // nothing. The log ends as first, second, first.
    Bus().RaiseEvent("Fail", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
}

// Subscriptions are told apart by the returned id, not by the handler, so equal handlers count
// separately.
TEST_F(EventsObserverTest, HandlerSubscribedTwiceRunsTwiceAndOneUnsubscribeRemovesOneCopy) {
    auto handler = [this](EventPayload*) { calls.push_back("h"); };
    Bus().SubscribeToEvent("Win", handler);
    EventsObserver::Subscription copy = Bus().SubscribeToEvent("Win", handler);
    Bus().RaiseEvent("Win", nullptr);
    EXPECT_EQ(calls.size(), 2u);
    Bus().UnsubscribeFromEvent("Win", copy);
    // Removing the same id again, or under an unknown event name, does nothing: the other copy
    // stays, and the last raise brings the calls from 2 to 3.
    Bus().UnsubscribeFromEvent("Win", copy);
    Bus().UnsubscribeFromEvent("NoSuchEvent", copy);
    Bus().RaiseEvent("Win", nullptr);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(Bus().HandlerCount("Win"), 1u);
}

// Names are case-sensitive, and raising a name without subscribers must not leave an entry behind.
TEST_F(EventsObserverTest, NamesAreExactAndUnknownNamesCreateNoEntry) {
    Bus().SubscribeToEvent("Win", [this](EventPayload*) { calls.push_back("Win"); });
    Bus().RaiseEvent("win", nullptr);
    Bus().RaiseEvent("Nobody", nullptr);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Bus().HasEntry("Nobody"));
    EXPECT_FALSE(Bus().HasEntry("win"));
}

// HasEntry tells whether a name was ever subscribed to, not whether someone listens now;
// HandlerCount answers the latter.
TEST_F(EventsObserverTest, EntryStaysAfterItsLastHandlerLeaves) {
    EventsObserver::Subscription only = Bus().SubscribeToEvent("Leaved", [this](EventPayload*) { calls.push_back("x"); });
    Bus().UnsubscribeFromEvent("Leaved", only);
    Bus().RaiseEvent("Leaved", nullptr);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Bus().HasEntry("Leaved"));
}

// The throwing handler stands between two others, so the log shows that the raise goes on past it.
// The exception is caught by the bus and becomes one error line with the event's name and the
// exception's text.
TEST_F(EventsObserverTest, ThrowingHandlerIsLoggedAndSkippedAndTheRaiseGoesOn) {
    Bus().SubscribeToEvent("Win", [this](EventPayload*) { calls.push_back("before"); });
    Bus().SubscribeToEvent("Win", [](EventPayload*) { throw std::runtime_error("boom"); });
    Bus().SubscribeToEvent("Win", [this](EventPayload*) { calls.push_back("after"); });
    EXPECT_NO_THROW(Bus().RaiseEvent("Win", nullptr));
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
    ASSERT_EQ(errorLines.size(), 1u);
    EXPECT_NE(errorLines[0].find("[EventsObserver] A handler of \"Win\" threw and was skipped: boom"), std::string::npos);
}

// A single enum member gives its own name; two are joined without a separator, type first, as in
// Interstitial and Hidden. Renaming a member therefore changes the event name that subscribers
// must use.
TEST_F(EventsObserverTest, EventNamesComeFromMemberNames) {
    EXPECT_EQ(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated), "RemoteConfigUpdated");
    EXPECT_EQ(EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Hidden), "InterstitialHidden");
    EXPECT_EQ(EventsNameCreator::GetName(AdTypes::Subscription, AdActionsEnum::ButtonAppeared), "SubscriptionButtonAppeared");
    EXPECT_EQ(EventsNameCreator::GetName(AdTypes::Consent, MonetizationActionsEnum::Agreed), "ConsentAgreed");
    EXPECT_EQ(EventsNameCreator::GetName(GameLoopEnum::PushNotification, PushActionsEnum::PushOpened), "PushNotificationPushOpened");
    EXPECT_EQ(EventsNameCreator::GetName(PurchaseActions::PurchaseSuccess), "PurchaseSuccess");
    EXPECT_EQ(EventsNameCreator::GetName(RateUsEnum::RequestNativeShow), "RequestNativeShow");
}

TEST_F(EventsObserverTest, PayloadReadsAnswerTheFallbackForMissingOrOtherTypes) {
    EventPayload payload{{"n", 7}, {"flag", true}, {"price", 0.99}, {"name", std::string("x")}, {"result", AdActionsEnum::Cancelled}};
    EXPECT_EQ(payload::GetInt(&payload, "n"), 7);
    // A bool is not taken as a number: true does not read as 1, and the fallback -1 comes back.
    EXPECT_EQ(payload::GetInt(&payload, "flag", -1), -1);
    // Text reads are broader and convert numbers and enum members. A null payload gives the
    // fallback, like a missing key.
    EXPECT_EQ(payload::GetText(&payload, "price"), "0.99");
    EXPECT_EQ(payload::GetText(&payload, "result"), "Cancelled");
    EXPECT_EQ(payload::GetText(nullptr, "name", "none"), "none");
    EXPECT_EQ(payload::GetEnum(&payload, "missing", AdActionsEnum::Watched), AdActionsEnum::Watched);
}

} // namespace
} // namespace game::testing
