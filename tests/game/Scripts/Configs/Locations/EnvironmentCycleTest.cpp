/*
 * Points a LocationCollection at local environments and an index variable, then checks that the
 * index wraps round the list and that a missing index or an empty list gives null with an error in
 * the log.
 */
#include "game/Scripts/Configs/Locations/EnvironmentConfig.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"

#include "engine/support/TestFolders.h"

#include "engine/signals/Variable.h"

#include <gtest/gtest.h>

namespace {

TEST(EnvironmentCycleTest, LocationsCycleThroughTheEnvironments) {
    game::EnvironmentConfig meadow, dunes, tundra;
    engine::IntVariable index;
    game::LocationCollection collection;
    collection.environmentConfigs = {&meadow, &dunes, &tundra};
    collection.currentLocationIndex = &index;
    struct Case {
        int index;
        const game::EnvironmentConfig* expected;
    };
    // An index wraps by a modulo kept non-negative: with three environments 7 leaves 1, the dunes,
    // and -1 becomes 2, the tundra, where plain % in C++ would give -1.
    const Case cases[] = {{0, &meadow}, {1, &dunes}, {2, &tundra}, {3, &meadow}, {7, &dunes}, {-1, &tundra}, {-3, &meadow}};
    for (const Case& c : cases) {
        index.SetValue(c.index);
        EXPECT_EQ(collection.GetEnvironmentConfig(), c.expected) << "index " << c.index;
    }
}

TEST(EnvironmentCycleTest, NoEnvironmentOrNoIndexAnswersNoneAndSaysWhy) {
    game::EnvironmentConfig meadow;
    engine::IntVariable index;
    game::LocationCollection collection;
    {
        testsupport::LogCapture errors(engine::LogLevel::Error);
        collection.environmentConfigs = {&meadow};
        EXPECT_EQ(collection.GetEnvironmentConfig(), nullptr);
        EXPECT_TRUE(errors.Has({"[LocationCollection]", "currentLocationIndex"}));
    }
    {
        testsupport::LogCapture errors(engine::LogLevel::Error);
        // Now the index is set, so the empty list alone accounts for the null.
        collection.environmentConfigs.clear();
        collection.currentLocationIndex = &index;
        EXPECT_EQ(collection.GetEnvironmentConfig(), nullptr);
        EXPECT_TRUE(errors.Has({"[LocationCollection]", "no environment"}));
    }
}

} // namespace
