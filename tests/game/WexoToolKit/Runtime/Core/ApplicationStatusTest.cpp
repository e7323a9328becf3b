/*
 * Checks that toolkit and engine share one reachability state, by writing it on one side and
 * reading it on the other, in both directions. The state is global, so TearDown sets it back to
 * reachable for later tests.
 */
#include "game/WexoToolKit/Runtime/Core/ApplicationStatus.h"

#include "engine/net/Network.h"

#include <gtest/gtest.h>

namespace {

class ApplicationStatusTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Network::SetReachable(true); }
};

TEST_F(ApplicationStatusTest, TheToolkitAndTheEngineShareOneReachability) {
    engine::Network::SetReachable(false);
    EXPECT_FALSE(game::ApplicationStatus::IsInternetReachable()) << "the engine went offline";
    game::ApplicationStatus::SetInternetReachable(true);
    EXPECT_TRUE(engine::Network::IsReachable()) << "the toolkit's watcher brought the engine back online";
    game::ApplicationStatus::SetInternetReachable(false);
    EXPECT_FALSE(engine::Network::IsReachable());
}

} // namespace
