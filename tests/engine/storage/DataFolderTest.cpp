/*
 * Checks where the data folder lies: an override comes first, then the XDG data folder, then a
 * path below the home folder. The environment variables are changed through a scoped helper and
 * point into a temporary folder, so the tests do not depend on the user's own settings.
 */
#include "engine/storage/DataFolder.h"
#include "engine/support/TestFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using namespace engine;
using testsupport::TempFolder;

namespace {

// Sets or clears an environment variable for the test and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // The old value is copied, because the pointer from getenv may become invalid once the
        // variable is changed. An empty optional means it was not set.
        if (const char* old = std::getenv(name)) _old = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old) ::setenv(_name, _old->c_str(), 1);
        else ::unsetenv(_name);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; a string literal does.
    const char* _name;
    std::optional<std::string> _old;
};

} // namespace

TEST(DataFolderTest, DefaultFollowsXdgDataHomeThenHome) {
    TempFolder folder;
    const std::string xdg = (folder.path() / "xdg").string();
    const std::string home = (folder.path() / "home").string();
    // HOME is set for both blocks, so the first also shows that XDG_DATA_HOME is preferred when
    // both are present.
    ScopedEnv homeEnv("HOME", home.c_str());
    {
        ScopedEnv xdgEnv("XDG_DATA_HOME", xdg.c_str());
        EXPECT_EQ(DataFolder::DefaultPath(), folder.path() / "xdg" / "coilfray");
    }
    {
        ScopedEnv xdgEnv("XDG_DATA_HOME", "");
        EXPECT_EQ(DataFolder::DefaultPath(), folder.path() / "home" / ".local" / "share" / "coilfray");
    }
}

TEST(DataFolderTest, OverrideWinsAndIsCreatedOnDemand) {
    TempFolder folder;
    const std::filesystem::path chosen = folder.path() / "nested" / "data";
    DataFolder::Set(chosen);
    EXPECT_EQ(DataFolder::Path(), chosen);
    // Neither "nested" nor "data" existed before, so asking for the path creates missing parents
    // too.
    EXPECT_TRUE(std::filesystem::is_directory(chosen));
    EXPECT_EQ(DataFolder::File("ShopData"), chosen / "ShopData");

    const std::string xdg = (folder.path() / "xdg").string();
    ScopedEnv xdgEnv("XDG_DATA_HOME", xdg.c_str());
    // Dropping the override comes after XDG_DATA_HOME is set, so the default path asked for next
    // lies inside the temporary folder.
    DataFolder::Set({});
    EXPECT_EQ(DataFolder::Path(), folder.path() / "xdg" / "coilfray");
}
