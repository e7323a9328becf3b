/*
 * Checks how a subscription record stores its dates as text and decides whether it has expired.
 * The fixture replaces the clock with its own now field, so the tests can place an expiry one
 * second either side of it or move time forward. The last test leaves the fixture out and reads
 * the real clock.
 */
#include "game/WexoToolKit/SDKImplementations/SubscriptionRecords/SubscriptionProductData.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

class SubscriptionProductDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda reads the field on each call, so assigning to now inside a test moves the
        // clock at once.
        LocalDateTime::SetClock([this] { return now; });
    }
    // The clock refers to this fixture, so it must be removed before the object goes away.
    void TearDown() override { LocalDateTime::SetClock(nullptr); }

    LocalDateTime now{2025, 3, 14, 15, 9, 26};
};

TEST_F(SubscriptionProductDataTest, ExpiryIsReadExactlyAndComparedWithNow) {
    struct Case {
        const char* expiry;
        bool expired;
        bool readable;
    };
    // Unreadable text counts as expired. Apart from the empty one, the rejected texts would lie in
    // the future if read leniently: "2025-3-14 15:09:27" is one second ahead of now, so reporting
    // it as expired shows that it was refused.
    const Case cases[] = {
        {"2025-03-14 15:09:27", false, true},  // a second later
        {"2025-03-14 15:09:26", true, true},   // this very second
        {"2025-03-14 15:09:25", true, true},
        {"2026-01-01 00:00:00", false, true},
        {"", true, false},
        {"2025-3-14 15:09:27", true, false},   // one-digit month
        {"2026-01-01T00:00:00", true, false},
        {"2026-01-01 00:00:00 ", true, false},
        {"2026-02-30 00:00:00", true, false},  // no such day
        {"2028-02-29 00:00:00", false, true},  // a leap day
        {"2026-01-01 24:00:00", true, false},
        {"01/01/2026 00:00:00", true, false},
    };
    for (const Case& c : cases) {
        SubscriptionProductData record;
        record.ExpirationDateString = c.expiry;
        EXPECT_EQ(record.Expired(), c.expired) << '"' << c.expiry << '"';
        // An unreadable date becomes the minimum value, which lies before any real now. A readable
        // one must format back to the same text.
        if (!c.readable) EXPECT_EQ(record.ExpirationDateTime(), LocalDateTime::MinValue()) << '"' << c.expiry << '"';
        else EXPECT_EQ(record.ExpirationDateTime().Format(), c.expiry);
    }
}

TEST_F(SubscriptionProductDataTest, APurchaseStampsNowAndTheExpiry) {
    SubscriptionProductData record;
    EXPECT_FALSE(record.Purchased());
    record.Purchase({2025, 4, 14, 15, 9, 26});
    EXPECT_EQ(record.PurchasedDateString, "2025-03-14 15:09:26");
    EXPECT_EQ(record.ExpirationDateString, "2025-04-14 15:09:26");
    EXPECT_TRUE(record.Purchased());
    EXPECT_FALSE(record.Expired());
    EXPECT_EQ(record.PurchasedDateTime(), now);
    // Moves the clock to exactly the expiry. Equal times count as expired, so the subscription
    // runs up to 15:09:25 on that day and not through 15:09:26.
    now = {2025, 4, 14, 15, 9, 26};
    EXPECT_TRUE(record.Expired()) << "expired once its second has come";
}

TEST_F(SubscriptionProductDataTest, ResetForgetsThePurchase) {
    SubscriptionProductData record;
    record.Purchase({2030, 1, 1, 0, 0, 0});
    record.Reset();
    EXPECT_FALSE(record.Purchased());
    EXPECT_TRUE(record.Expired());
    EXPECT_EQ(record.PurchasedDateTime(), LocalDateTime::MinValue());
}

TEST(LocalDateTimeTest, TheDeviceClockGivesARealDate) {
    const LocalDateTime now = LocalDateTime::Now();
    // The format keeps whole seconds, so the comparison holds only if the value carries nothing
    // finer.
    EXPECT_EQ(LocalDateTime::ParseExact(now.Format()), now);
    EXPECT_GE(now.year, 2024);
}

} // namespace
} // namespace game
