/*
 * Checks how text files under the root are found, cached and served: directly by key, through
 * Resources by way of the registered provider, and through the catalogue as asynchronous handles.
 * The cache, the provider, the catalogue and the clock are static, so the fixture sets them up
 * before a test and undoes them afterwards. Direct loads answer at once, while a catalogue load
 * has to wait for a later frame.
 */
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Time.h"
#include "engine/support/TestFolders.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::TempFolder;

namespace {

class TextAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        AssetRegistry::SetRoot(root.path());
        TextAsset::RegisterProvider();
    }
    void TearDown() override {
        AssetCatalogue::Reset();
        TextAsset::ClearCache();
        Resources::SetProvider<TextAsset>(nullptr);
        Time::Reset();
    }
    TempFolder root;
};

TEST_F(TextAssetTest, KeysNameTextFilesUnderTheRootAndLoadOncePerRun) {
    root.Write("Lists/Names.txt", "\xEF\xBB\xBFOne\r\nTwo\n");
    root.Write("Lists/Notes.md", "# notes");

    TextAsset* names = TextAsset::Load("Lists/Names");
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->text(), "One\r\nTwo\n") << "the byte-order mark goes, the line ends stay";
    EXPECT_EQ(names->path(), "Lists/Names");
    EXPECT_EQ(TextAsset::Load("Lists/Names.txt"), names) << "the same file gives the same object";
    root.Write("Lists/Names.txt", "changed");
    EXPECT_EQ(TextAsset::Load("Lists/Names")->text(), "One\r\nTwo\n") << "read once per run";

    // A key may carry its own extension. Without one, ".txt" is tried, which is why "Lists/Names"
    // and "Lists/Names.txt" gave one object above.
    ASSERT_NE(TextAsset::Load("Lists/Notes.md"), nullptr);
    EXPECT_EQ(TextAsset::Load("Lists/Notes.md")->text(), "# notes");
    EXPECT_EQ(TextAsset::Load((root.path() / "Lists/Notes.md").string())->text(), "# notes") << "absolute paths too";

    EXPECT_EQ(TextAsset::Load(""), nullptr);
    EXPECT_EQ(TextAsset::Load("Lists/Missing"), nullptr);
    EXPECT_EQ(TextAsset::Load("Lists"), nullptr) << "a folder is no text";
    root.Write("Lists/Missing.txt", "late");
    ASSERT_NE(TextAsset::Load("Lists/Missing"), nullptr) << "a failure is not remembered";
}

TEST_F(TextAssetTest, TheCatalogueAndResourcesLoadTextAssets) {
    root.Write("Names.txt", "Ann\n");
    EXPECT_EQ(Resources::Load<TextAsset>("Names")->text(), "Ann\n");

    AssetHandle<TextAsset> found = AssetCatalogue::LoadAsync<TextAsset>(AssetReference{"Names"});
    AssetHandle<TextAsset> missing = AssetCatalogue::LoadAsync<TextAsset>(AssetReference{"Nobody"});
    EXPECT_FALSE(found.IsDone()) << "completes on a later frame";
    // The handles complete once the clock has moved to a new frame and the completions are
    // processed. The missing file then ends as Failed with a null result.
    Time::BeginFrame(0.02f);
    AssetCatalogue::ProcessCompletions();
    ASSERT_EQ(found.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(found.Result()->text(), "Ann\n");
    EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(missing.Result(), nullptr);
}

} // namespace
