/*
 * Checks the file helper that replaces files whole, reads them, moves damaged ones aside and
 * removes leftovers of stopped writes. Each test works in its own temporary folder and compares
 * the folder's entries as well as the contents, so a stray temporary file or a lost copy shows up.
 */
#include "engine/storage/AtomicFile.h"
#include "engine/support/TestFolders.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using testsupport::LogCapture;
using testsupport::TempFolder;

TEST(AtomicFileTest, WriteReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    TempFolder folder;
    // The old content is longer than the new, so writing over it in place without cutting it short
    // would leave a visible tail.
    folder.Write("data", "a much longer old content");
    ASSERT_TRUE(AtomicFile::WriteAtomically(folder.path() / "data", "new"));
    EXPECT_EQ(folder.Read("data"), "new");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"data"});
}

TEST(AtomicFileTest, FailedWriteKeepsTheOldStateAndLogsTheFile) {
    struct Case {
        const char* label;
        const char* target;
        bool targetIsFolder;
    };
    // One target cannot be replaced because it is a folder with a file in it; the other has no
    // parent folder, and the write must not create one.
    const Case cases[] = {
        {"target is a folder", "settings.json", true},
        {"folder is missing", "missing/settings.json", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        if (c.targetIsFolder) folder.Write(std::string(c.target) + "/keep", "old");
        const std::vector<std::string> before = folder.Entries();
        LogCapture log(LogLevel::Error);
        EXPECT_FALSE(AtomicFile::WriteAtomically(folder.path() / c.target, "new"));
        EXPECT_TRUE(log.Has({"[AtomicFile]", c.target}));
        // Equal entries show that neither a temporary file nor a new folder was left by the failed
        // write.
        EXPECT_EQ(folder.Entries(), before);
        if (c.targetIsFolder) {
            EXPECT_EQ(folder.Read(std::string(c.target) + "/keep"), "old");
        }
    }
}

TEST(AtomicFileTest, ReadAllAnswersNoneForAMissingFileAndTheBytesOtherwise) {
    TempFolder folder;
    EXPECT_FALSE(AtomicFile::ReadAll(folder.path() / "absent").has_value());
    // The length is given because building the string from a plain literal would stop at the zero
    // byte and leave just "a".
    const std::string binary("a\0b\n", 4);
    folder.Write("file", binary);
    EXPECT_EQ(AtomicFile::ReadAll(folder.path() / "file"), binary);
}

TEST(AtomicFileTest, MoveAsideKeepsEveryDamagedCopy) {
    TempFolder folder;
    LogCapture log;
    folder.Write("save", "first");
    const auto first = AtomicFile::MoveAside(folder.path() / "save", "bad JSON");
    folder.Write("save", "second");
    // Both moves start from the same name and come right after each other, so the new names must
    // differ or the second copy would overwrite the first.
    const auto second = AtomicFile::MoveAside(folder.path() / "save", "bad JSON");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(first->filename().string().rfind("save.corrupt-", 0), 0u);
    EXPECT_EQ(folder.Read(first->filename().string()), "first");
    EXPECT_EQ(folder.Read(second->filename().string()), "second");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "save"));
    EXPECT_TRUE(log.Has({"[AtomicFile]", "save", "bad JSON"}));
}

TEST(AtomicFileTest, RemoveInterruptedWritesRemovesOnlyTheTemporariesOfStoppedWrites) {
    TempFolder folder;
    // A leftover has a leading dot, ".tmp-" and six more characters. Two names fit;
    // "ShopData.tmp-abcdef" lacks the dot and "short" has five characters, so both stay.
    for (const char* name : {".settings.json.tmp-a1B2c3", ".ShopData.tmp-XyZ987", "ShopData", "settings.json",
                             ".hidden", "ShopData.tmp-abcdef", ".ShopData.tmp-short", "ShopData.corrupt-17"}) {
        folder.Write(name, "x");
    }
    LogCapture log;
    EXPECT_EQ(AtomicFile::RemoveInterruptedWrites(folder.path()), 2);
    EXPECT_TRUE(log.Has({"[AtomicFile]", ".ShopData.tmp-XyZ987"}));
    std::vector<std::string> kept = folder.Entries();
    // A folder lists its entries in no fixed order, so they are sorted before comparing.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{".ShopData.tmp-short", ".hidden", "ShopData", "ShopData.corrupt-17",
                                              "ShopData.tmp-abcdef", "settings.json"}));
    // A folder that does not exist counts as having nothing to remove.
    EXPECT_EQ(AtomicFile::RemoveInterruptedWrites(folder.path() / "missing"), 0);
}

TEST(AtomicFileTest, AWriteTheGateRefusesLeavesTheDiskAsItWas) {
    TempFolder folder;
    folder.Write("data", "old");
    // The gate answers true to let a write through; this one refuses by file name alone.
    AtomicFile::SetWriteGate([](const std::filesystem::path& path) { return path.filename() != "data"; });
    EXPECT_FALSE(AtomicFile::WriteAtomically(folder.path() / "data", "new"));
    EXPECT_TRUE(AtomicFile::WriteAtomically(folder.path() / "other", "new"));
    // The gate is global and would go on refusing writes in later tests.
    AtomicFile::SetWriteGate({});
    EXPECT_EQ(folder.Read("data"), "old");
    EXPECT_EQ(folder.Read("other"), "new");
    EXPECT_EQ(folder.Entries().size(), 2u);
}
