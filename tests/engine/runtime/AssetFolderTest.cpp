/*
 * Checks the order in which AssetFolder::Find looks for the assets and what it reports when it
 * finds none. Each case lays out a temporary tree, with an optional setting and environment
 * variable, and compares the folder found with the one expected.
 */
#include "engine/runtime/AssetFolder.h"
#include "engine/support/TestFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine;
using testsupport::TempFolder;

namespace {

// A tree with an executable and, wherever a case asks, an assets folder (one holding Resources/).
class AssetFolderTest : public ::testing::Test {
protected:
    // The environment belongs to the whole process, so a variable left set would steer later
    // tests.
    void TearDown() override { ::unsetenv(AssetFolder::ENVIRONMENT_VARIABLE); }
    // The settings file is written to bring Resources/ into being, which marks the folder as
    // holding assets.
    std::filesystem::path Assets(const std::string& relative) const {
        tree.Write(relative + "/Resources/Settings.json", "{}");
        return tree.path() / relative;
    }
    std::filesystem::path Executable() const { return tree.path() / "prefix/bin/coilfray"; }
    TempFolder tree;
};

TEST_F(AssetFolderTest, TheSettingThenTheEnvironmentThenBesideTheExecutableThenTheInstalledFolder) {
    struct Case {
        const char* label;
        std::vector<std::string> assetFolders;
        std::string setting;
        std::string environment;
        std::string expected; // relative to the tree
    };
    const std::vector<Case> cases = {
        {"installed", {"prefix/share/coilfray/assets"}, "", "", "prefix/share/coilfray/assets"},
        {"beside the executable wins over installed", {"prefix/bin/assets", "prefix/share/coilfray/assets"}, "", "",
         "prefix/bin/assets"},
        {"environment wins", {"elsewhere", "prefix/bin/assets"}, "", "elsewhere", "elsewhere"},
        {"setting wins over the environment", {"chosen", "elsewhere", "prefix/bin/assets"}, "chosen", "elsewhere", "chosen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Called by hand to drop the variable set by the previous case.
        TearDown();
        // Only prefix is rebuilt. Folders such as elsewhere stay from case to case, but are
        // reached only when a setting or the variable names them.
        std::filesystem::remove_all(tree.path() / "prefix");
        tree.Write("prefix/bin/coilfray", "");
        for (const std::string& folder : c.assetFolders) Assets(folder);
        if (!c.environment.empty()) ::setenv(AssetFolder::ENVIRONMENT_VARIABLE, (tree.path() / c.environment).c_str(), 1);
        // An empty setting must stay empty: joined to the tree's path it would name the tree
        // itself and count as a choice.
        const std::string setting = c.setting.empty() ? "" : (tree.path() / c.setting).string();
        std::string error;
        const auto found = AssetFolder::Find(setting, Executable(), error);
        ASSERT_TRUE(found.has_value()) << error;
        EXPECT_EQ(std::filesystem::weakly_canonical(*found), std::filesystem::weakly_canonical(tree.path() / c.expected));
    }
}

TEST_F(AssetFolderTest, AFolderWithoutTheAssetsIsAnErrorNamingWhereItLooked) {
    // A usable folder beside the executable, so a fallback from the wrong setting would succeed
    // and be noticed.
    Assets("prefix/bin/assets");
    std::filesystem::create_directories(tree.path() / "empty");
    std::string error;
    EXPECT_FALSE(AssetFolder::Find((tree.path() / "empty").string(), Executable(), error).has_value())
        << "a setting naming a wrong folder fell back to another";
    EXPECT_NE(error.find("--assets-dir"), std::string::npos) << error;

    std::filesystem::remove_all(tree.path() / "prefix");
    // Cleared so that text from the first search cannot satisfy the check on the second.
    error.clear();
    EXPECT_FALSE(AssetFolder::Find("", Executable(), error).has_value());
    EXPECT_NE(error.find((tree.path() / "prefix/share/coilfray/assets").string()), std::string::npos) << error;
}

} // namespace
