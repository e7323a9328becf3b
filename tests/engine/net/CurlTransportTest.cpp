/*
 * Runs real transfers through CurlTransport against a local HTTPS server and checks the answers
 * and the faults. Send starts a request and then steps frames by hand, because the task completes
 * through the scheduler's continuations. The returned task may still be unfinished at the
 * deadline, so a test checks IsCompleted first, then IsFaulted, and only then reads the result.
 */
#include "engine/support/TestFolders.h"
#include "support/LocalHttpsServer.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/Time.h"
#include "engine/net/CurlTransport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using engine::HttpError;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

class CurlTransportTest : public ::testing::Test {
protected:
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the scheduler is reset
        // while the transport still exists.
        engine::TaskScheduler::Reset();
        engine::Time::Reset();
    }

    // Runs frames' continuation phases until the transfer has ended (at most ten seconds of them).
    engine::Task<HttpResponse> Send(HttpRequest request) {
        engine::Task<HttpResponse> task = transport.Send(std::move(request));
        // The deadline uses the real clock; the 0.016 seconds given to each frame are simulated,
        // and the loop does not sleep between frames.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) {
            engine::Time::BeginFrame(0.016f);
            engine::TaskScheduler::RunContinuations();
        }
        return task;
    }
    // Names no certificate file, so a request sent this way does not accept the local server's own
    // certificate.
    engine::Task<HttpResponse> Send(const std::string& url) { return Send(HttpRequest{.url = url, .headers = {{"X-Probe", "1"}}}); }

    // Result throws the stored error of a faulted task. A successful task gives an empty string,
    // and an exception of another type passes through to the test.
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

TEST_F(CurlTransportTest, AnHttpsAnswerComesBackWithItsBytesWhenTheCertificateIsTrusted) {
    testsupport::LocalHttpsServer server;
    // The explicit length keeps the zero byte and what follows: 8 + 1 + 8 + 1 + 6 = 24. Built from
    // the literal alone, the string would end at the zero.
    const std::string content("line one\nline two\0binary", 24);
    server.Serve("/served.txt", {200, {{"X-Kind", "probe"}}, content});

    engine::Task<HttpResponse> task = Send(HttpRequest{.url = server.Url("/served.txt"), .trustedCertificateFile = server.CertificateFile()});

    ASSERT_TRUE(task.IsCompleted());
    ASSERT_FALSE(task.IsFaulted()) << ErrorOf(task);
    EXPECT_EQ(task.Result().status, 200);
    EXPECT_EQ(task.Result().body, content);
    // Served as X-Kind and looked up in lower case: header names are matched without regard to
    // case.
    ASSERT_NE(task.Result().FindHeader("x-kind"), nullptr);
    EXPECT_EQ(*task.Result().FindHeader("x-kind"), "probe");
}

TEST_F(CurlTransportTest, AServerWhoseCertificateIsNotTrustedGetsNoRequest) {
    testsupport::LocalHttpsServer server;
    server.Serve("/served.txt", {200, {}, "secret"});
    engine::Task<HttpResponse> task = Send(server.Url("/served.txt"));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsFaulted());
    // An empty list or one empty path is accepted; a recorded "/served.txt" would mean the request
    // had gone out despite the certificate.
    EXPECT_TRUE(server.RequestedPaths().empty() || server.RequestedPaths() == std::vector<std::string>{""});
}

TEST_F(CurlTransportTest, ABodyPastItsLimitEndsTheTransferWhileItStreams) {
    testsupport::LocalHttpsServer server;
    // The final true makes the body endless, so this transfer can end only by being cut off. The
    // other body is 2 MiB, twice the limit of 1048576 bytes.
    server.Serve("/endless", {200, {}, "", true});
    server.Serve("/sized", {200, {}, std::string(2 * 1024 * 1024, 'y')});
    for (const char* path : {"/endless", "/sized"}) {
        engine::Task<HttpResponse> task =
            Send(HttpRequest{.url = server.Url(path), .maxBodyBytes = 1024 * 1024, .trustedCertificateFile = server.CertificateFile()});
        ASSERT_TRUE(task.IsCompleted()) << path;
        ASSERT_TRUE(task.IsFaulted()) << path;
        EXPECT_EQ(ErrorOf(task), "The answer's body is longer than 1048576 bytes") << path;
    }
    // The bound lies far above the 1 MiB limit, since the server can send on into buffers before
    // it notices the hang-up.
    EXPECT_LT(server.EndlessBytesSent(), 64u * 1024u * 1024u) << "the client hung up instead of reading on";
}

TEST_F(CurlTransportTest, NoAnswerFaultsWithTheReason) {
    folder.Write("served.txt", "a local file is never read");
    // One file URL points at a file that exists, so its failure must come from the scheme and not
    // from a missing file.
    const std::vector<std::string> urls = {"file://" + (folder.path() / "served.txt").string(), "file://" + (folder.path() / "missing.txt").string(),
                                           "ftp://127.0.0.1/file", "not a url"};
    for (const std::string& url : urls) {
        engine::Task<HttpResponse> task = Send(url);
        ASSERT_TRUE(task.IsCompleted()) << url;
        EXPECT_TRUE(task.IsFaulted()) << url;
        EXPECT_FALSE(ErrorOf(task).empty()) << url;
    }
}

} // namespace
