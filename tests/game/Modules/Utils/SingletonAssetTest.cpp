/*
 * Checks that asking twice for the singleton of an asset type that has no resource yields the same
 * non-null object, and that its path equals the type name; the instance is forgotten last, after
 * the checks.
 */
#include "game/support/EngineFixture.h"

#include "game/Modules/Utils/SingletonAsset.h"
#include "game/support/SingletonAssetTestAccess.h"

#include "engine/assets/Asset.h"

using namespace game;

namespace {

struct UnlistedSettings : engine::Asset {
    static constexpr const char* AssetTypeName = "UnlistedSettings";
};

using SingletonAssetTest = testsupport::EngineFixture;

TEST_F(SingletonAssetTest, ATypeWithoutAResourceGetsOneEmptyInstanceForTheRun) {
    UnlistedSettings* first = SingletonAsset<UnlistedSettings>::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SingletonAsset<UnlistedSettings>::Instance(), first);
    EXPECT_EQ(SingletonAsset<UnlistedSettings>::FileAssetPath, "UnlistedSettings");
    SingletonAssetTestAccess::Forget<UnlistedSettings>();
}

} // namespace
