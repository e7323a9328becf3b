#include "engine/support/TestFolders.h"

#include "engine/async/TaskScheduler.h"
#include "engine/net/CurlTransport.h"

#include <gtest/gtest.h>

#include <string>

using engine::HttpError;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

class CurlTransportTest : public ::testing::Test {
protected:
    void TearDown() override { engine::TaskScheduler::Reset(); }

    // Runs frames' continuation phases until the transfer has ended; local files end within a few.
    engine::Task<HttpResponse> Send(const std::string& url) {
        engine::Task<HttpResponse> task = transport.Send(HttpRequest{.url = url, .headers = {{"X-Probe", "1"}}});
        for (int frame = 0; frame < 1000 && !task.IsCompleted(); ++frame) engine::TaskScheduler::RunContinuations();
        return task;
    }

    static std::string ErrorOf(const engine::Task<HttpResponse>& task) {
        try {
            task.Result();
        } catch (const HttpError& error) {
            return error.what();
        }
        return "";
    }

    engine::CurlTransport transport;
    testsupport::TempFolder folder;
};

TEST_F(CurlTransportTest, ALocalFileAnswersOkWithItsBytes) {
    const std::string content("line one\nline two\0binary", 24);
    folder.Write("served.txt", content);

    engine::Task<HttpResponse> task = Send("file://" + (folder.path() / "served.txt").string());

    ASSERT_TRUE(task.IsCompleted());
    ASSERT_FALSE(task.IsFaulted()) << ErrorOf(task);
    EXPECT_EQ(task.Result().status, 200);
    EXPECT_EQ(task.Result().body, content);
}

TEST_F(CurlTransportTest, NoAnswerFaultsWithTheReason) {
    const std::vector<std::string> urls = {"file://" + (folder.path() / "missing.txt").string(), "ftp://127.0.0.1/file", "not a url"};
    for (const std::string& url : urls) {
        engine::Task<HttpResponse> task = Send(url);
        ASSERT_TRUE(task.IsCompleted()) << url;
        EXPECT_TRUE(task.IsFaulted()) << url;
        EXPECT_FALSE(ErrorOf(task).empty()) << url;
    }
}

} // namespace
