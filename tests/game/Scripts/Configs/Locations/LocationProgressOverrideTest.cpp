/*
 * Checks that a progress override is accepted when it is at or above the computed progress,
 * refused without effect when below, and cleared by a reset.
 */
#include "game/Scripts/Configs/Locations/LocationCollection.h"

#include "engine/signals/Variable.h"

#include <gtest/gtest.h>

namespace {

TEST(LocationCollectionOverrideTest, TheOverrideTakesEffectOnlyWhenNotBelowTheComputedProgress) {
    engine::IntVariable round;
    engine::IntVariable index;
    game::LocationCollection collection;
    collection.roundCounter = &round;
    collection.currentLocationIndex = &index;
    round.SetValue(1);
    struct Case {
        float requested;
        bool overridden;
        float shown;
    };
    // Without a current location the computed progress is 0.
    const Case cases[] = {{0.5f, true, 0.5f}, {0.0f, true, 0.0f}, {-0.1f, false, 0.0f}};
    for (const Case& c : cases) {
        // An accepted override lasts until it is reset; without this the refused -0.1 would still
        // find the flag set by the case before.
        collection.ResetProgress();
        collection.OverrideProgress(c.requested);
        EXPECT_EQ(collection.overrideProgress, c.overridden) << c.requested;
        EXPECT_FLOAT_EQ(collection.GetLocationProgress(), c.shown) << c.requested;
    }
    // The last case was refused, so 0.7 starts from no override.
    collection.OverrideProgress(0.7f);
    collection.OverrideProgress(-1.0f);
    EXPECT_FLOAT_EQ(collection.GetLocationProgress(), 0.7f) << "a refused override keeps the one in place";
    collection.ResetProgress();
    EXPECT_FALSE(collection.overrideProgress);
    EXPECT_FLOAT_EQ(collection.overrideProgressValue, 0.0f);
}

} // namespace
