/*
 * Checks a disk cache of downloads against a scripted HTTP transport, so each test decides what
 * the server says and then inspects the files. A test scripts an answer, asks for a key and
 * version through the fixture's helper, and may script another answer before asking again. The
 * number of requests sent shows whether the cache went to the network or to disk.
 */
#include "engine/support/FakeHttpTransport.h"
#include "engine/support/TestFolders.h"

#include "engine/net/HttpFileCache.h"
#include "engine/storage/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

using engine::HttpFileCache;
using engine::HttpRequest;

namespace {

constexpr const char* URL = "https://files.test/bundle";

class HttpFileCacheTest : public ::testing::Test {
protected:
    std::optional<std::filesystem::path> GetFile(const std::string& key, const std::string& version) {
        return cache.GetFile(HttpRequest{.url = URL}, key, version).Result();
    }

    testsupport::FakeHttpScope http;
    testsupport::TempFolder folder;
    testsupport::LogCapture errors{engine::LogLevel::Error};
    // Has to stay below the folder member: members are built in declaration order, and this
    // initializer reads the folder's path.
    HttpFileCache cache{folder.path() / "cache"};
};

TEST_F(HttpFileCacheTest, AVersionIsDownloadedOnceThenServedFromDisk) {
    http.transport->Answer(URL, 200, "first");

    const auto downloaded = GetFile("offer", "1.0.0");
    // The new answer makes a second download visible in the content as well as in the request
    // count.
    http.transport->Answer(URL, 200, "changed on the server");
    const auto cached = GetFile("offer", "1.0.0");

    ASSERT_TRUE(downloaded && cached);
    EXPECT_EQ(*downloaded, *cached);
    EXPECT_EQ(http.transport->requests.size(), 1u);
    EXPECT_EQ(engine::AtomicFile::ReadAll(*cached).value_or(""), "first");
    EXPECT_TRUE(cache.IsCached("offer", "1.0.0"));
    EXPECT_FALSE(cache.IsCached("offer", "1.0.1"));
}

TEST_F(HttpFileCacheTest, ANewVersionReplacesTheOldOne) {
    http.transport->Answer(URL, 200, "first");
    GetFile("offer", "1");
    http.transport->Answer(URL, 200, "second");

    const auto path = GetFile("offer", "2");

    ASSERT_TRUE(path);
    EXPECT_EQ(engine::AtomicFile::ReadAll(*path).value_or(""), "second");
    EXPECT_EQ(cache.CachedVersion("offer"), "2");
    EXPECT_EQ(http.transport->requests.size(), 2u);
}

TEST_F(HttpFileCacheTest, AFailedDownloadLeavesTheCachedVersionInPlace) {
    http.transport->Answer(URL, 200, "good");
    GetFile("offer", "1");

    // Both kinds of failure have to come back as an empty optional: a 503, which is a completed
    // answer, and a refused connection, which yields no answer.
    http.transport->Answer(URL, 503, "busy");
    EXPECT_FALSE(GetFile("offer", "2"));
    http.transport->Fail(URL, "Connection refused");
    EXPECT_FALSE(GetFile("offer", "2"));

    EXPECT_EQ(cache.CachedVersion("offer"), "1");
    EXPECT_EQ(engine::AtomicFile::ReadAll(cache.EntryPath("offer")).value_or(""), "good");
    EXPECT_TRUE(errors.Has({"offer", "503"}));
    EXPECT_TRUE(errors.Has({"offer", "Connection refused"}));
}

TEST_F(HttpFileCacheTest, KeysNeverLeaveTheFolderNorMeetOneAnother) {
    http.transport->Answer(URL, 200, "x");
    // "a/b" and "a%2Fb" would share a file if the slash were escaped but the percent sign were
    // not.
    const std::vector<std::string> keys = {"../escape", "a/b", "a%2Fb", ".", "", "a.version"};
    std::set<std::filesystem::path> paths;
    for (const std::string& key : keys) {
        const auto path = GetFile(key, "1");
        ASSERT_TRUE(path) << key;
        EXPECT_EQ(path->parent_path(), folder.path() / "cache") << key;
        paths.insert(*path);
    }
    // Every key uses version "1", so only the key can tell the files apart; two keys sharing a
    // path would make the set smaller than the list.
    EXPECT_EQ(paths.size(), keys.size());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "escape.data"));
}

TEST_F(HttpFileCacheTest, ClearForgetsEveryEntry) {
    http.transport->Answer(URL, 200, "x");
    GetFile("one", "1");
    GetFile("two", "1");

    cache.Clear();

    EXPECT_FALSE(cache.IsCached("one", "1"));
    EXPECT_FALSE(cache.IsCached("two", "1"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "cache"));
}

} // namespace
