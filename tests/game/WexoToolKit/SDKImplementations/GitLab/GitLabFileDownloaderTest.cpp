/*
 * Tests the GitLab file downloader against a fake HTTP transport that answers by address and
 * records each request. A test sets the service address, arranges an answer, failure or redirect,
 * runs a download to completion, then checks the response, the requests sent and the captured
 * logs. The main rules are that the access token goes only to the configured service over https
 * and stays out of the logs, that each address piece is escaped, and that a download without an
 * HTTP answer comes back as status 500.
 */
#include "game/WexoToolKit/ToolkitTestFixture.h"
#include "engine/support/FakeHttpTransport.h"

#include "game/WexoToolKit/SDKImplementations/GitLab/GitLabDownloaderSettings.h"
#include "game/WexoToolKit/SDKImplementations/GitLab/GitLabFileDownloader.h"

#include "engine/assets/Resources.h"
#include "engine/net/Network.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr const char* TOKEN = "glpat-not-a-real-token";
// The slash in docs/guide.md appears as %2F because the whole file path is a single segment of the
// address. Answers are arranged for this exact text, so a change in escaping would miss them.
constexpr const char* FILE_URL = "https://git.test/api/v4/projects/1234/repository/files/docs%2Fguide.md/raw?ref=main";

class GitLabFileDownloaderTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        RegisterGitLab();
        SetServiceAddress("https://git.test");
    }

    void TearDown() override {
        // Reachability is a global setting that one test switches off, so it is restored here for
        // whatever runs next.
        engine::Network::SetReachable(true);
        ToolkitTest::TearDown();
    }

    // Changes the loaded settings object that the downloader takes its base address from, so a
    // test can switch the service between two downloads.
    static void SetServiceAddress(const std::string& address) {
        engine::Resources::Load<GitLabDownloaderSettings>(GitLabDownloaderSettings::RESOURCE_PATH)->SetServiceAddress(address);
    }

    // Runs one download to its end while the downloader is still in scope. The checks are EXPECT
    // because the ASSERT macros of GoogleTest cannot be used in a function that returns a value.
    engine::HttpResponse Download(const std::string& token = TOKEN) {
        GitLabFileDownloader downloader("1234", "docs/guide.md", "main", token);
        engine::Task<engine::HttpResponse> task = downloader.DownloadFile();
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 10));
        EXPECT_FALSE(task.IsFaulted());
        return task.Result();
    }

    // Gathers the token headers of all recorded requests in sending order, redirect hops included.
    // A request without the header adds nothing, so the result can be shorter than the request
    // list.
    std::vector<std::string> SentTokens() const {
        std::vector<std::string> tokens;
        for (const engine::HttpRequest& request : http.transport->requests) {
            for (const engine::HttpHeader& header : request.headers) {
                if (header.name == "PRIVATE-TOKEN") tokens.push_back(header.value);
            }
        }
        return tokens;
    }

    void ExpectTokenNeverLogged() const {
        for (const std::string& line : engineLines) EXPECT_EQ(line.find(TOKEN), std::string::npos) << line;
        for (const std::string& line : toolkitLines) EXPECT_EQ(line.find(TOKEN), std::string::npos) << line;
    }

    testsupport::FakeHttpScope http;
};

TEST_F(GitLabFileDownloaderTest, DownloadsTheRawFileWithTheTokenAtTheUnescapedAddress) {
    http.transport->Answer(FILE_URL, 200, "# Guide");

    const engine::HttpResponse response = Download();

    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "# Guide");
    ASSERT_EQ(http.transport->requests.size(), 1u);
    EXPECT_EQ(http.transport->requests[0].url, FILE_URL);
    EXPECT_EQ(SentTokens(), std::vector<std::string>{TOKEN});
    EXPECT_TRUE(Contains(engineLines, "File downloaded successfully"));
    EXPECT_TRUE(errorLines.empty());
    ExpectTokenNeverLogged();
}

TEST_F(GitLabFileDownloaderTest, AnEmptyTokenSendsNoHeaderAtAll) {
    http.transport->Answer(FILE_URL, 200, "public");

    EXPECT_EQ(Download("").status, 200);

    ASSERT_EQ(http.transport->requests.size(), 1u);
    // The whole header list is empty, so the token header is left out and not sent with an empty
    // value.
    EXPECT_TRUE(http.transport->requests[0].headers.empty());
}

TEST_F(GitLabFileDownloaderTest, AFailureStatusIsLoggedByNameWithTheBodyAndReturnedUnchanged) {
    http.transport->Answer(FILE_URL, 404, "{\"message\":\"404 File Not Found\"}");

    const engine::HttpResponse response = Download();

    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "{\"message\":\"404 File Not Found\"}");
    // The status name and the body form one log entry split by a newline. Comparing the whole list
    // also shows that nothing else was reported as an error.
    EXPECT_EQ(errorLines, std::vector<std::string>{"Error: NotFound\n{\"message\":\"404 File Not Found\"}"});
    EXPECT_FALSE(Contains(engineLines, "File downloaded successfully"));
    ExpectTokenNeverLogged();
}

TEST_F(GitLabFileDownloaderTest, NoAnswerBecomesStatus500WithAnEmptyBody) {
    struct Case {
        const char* name;
        std::function<void(testsupport::FakeHttpTransport&)> arrange;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"network off", [](auto&) { engine::Network::SetReachable(false); }, "The network is not reachable"},
        {"host unknown", [](auto& transport) { transport.Fail(FILE_URL, "Could not resolve host: git.test"); }, "Could not resolve host: git.test"},
        {"redirect to a file", [](auto& transport) { transport.Redirect(FILE_URL, 302, "file:///etc/passwd"); },
         "Refused redirect to \"file:///etc/passwd\""},
    };
    for (const Case& c : cases) {
        // Cleared for each case because the lines are compared as a complete list below.
        errorLines.clear();
        c.arrange(*http.transport);

        const engine::HttpResponse response = Download();

        EXPECT_EQ(response.status, 500) << c.name;
        EXPECT_TRUE(response.body.empty()) << c.name;
        // Two entries per case: first the reason, then the general status report. The second ends
        // in a newline because the body that would follow it is empty.
        EXPECT_EQ(errorLines, (std::vector<std::string>{"Error: " + c.reason, "Error: InternalServerError\n"})) << c.name;
        // The first case switches the network off; left that way, the later cases would fail for
        // that reason and not for their own.
        engine::Network::SetReachable(true);
    }
    ExpectTokenNeverLogged();
}

TEST_F(GitLabFileDownloaderTest, TheTokenTravelsOverHttpsOnlyAndStaysWithTheService) {
    // A plain-text address never gets the token; a public download there is fine.
    SetServiceAddress("http://git.test");
    const std::string plainUrl = "http://git.test/api/v4/projects/1234/repository/files/docs%2Fguide.md/raw?ref=main";
    http.transport->Answer(plainUrl, 200, "public");
    EXPECT_EQ(Download().status, 500);
    // The refusal happens before anything is sent, so the 500 is the downloader's own status and
    // not an answer from the service.
    EXPECT_TRUE(http.transport->requests.empty());
    EXPECT_TRUE(Contains(errorLines, "Error: An access token is only sent over https"));
    EXPECT_EQ(Download("").status, 200);

    // A redirect to a storage host follows without the token.
    SetServiceAddress("https://git.test");
    // Drops the request of the plain download above, so that the count of two below covers just
    // the original address and the redirect target.
    http.transport->requests.clear();
    http.transport->Redirect(FILE_URL, 302, "https://storage.test/blob/77");
    http.transport->Answer("https://storage.test/blob/77", 200, "# Guide");
    EXPECT_EQ(Download().body, "# Guide");
    ASSERT_EQ(http.transport->requests.size(), 2u);
    // One token for two requests: the first hop carried it and the hop to the other host did not.
    EXPECT_EQ(SentTokens(), std::vector<std::string>{TOKEN});
    EXPECT_TRUE(http.transport->requests[1].headers.empty());
    ExpectTokenNeverLogged();
}

TEST_F(GitLabFileDownloaderTest, EachDownloadSendsOnlyItsOwnToken) {
    http.transport->Answer(FILE_URL, 200, "x");

    Download("first-token");
    // The empty token sits between two real ones, so a header left over from the first download
    // would show up in the second request.
    Download("");
    Download("second-token");

    EXPECT_EQ(SentTokens(), (std::vector<std::string>{"first-token", "second-token"}));
    ASSERT_EQ(http.transport->requests.size(), 3u);
    EXPECT_TRUE(http.transport->requests[1].headers.empty());
}

TEST_F(GitLabFileDownloaderTest, EveryPieceOfTheAddressIsEscapedSoNoneCanChangeIt) {
    struct Case {
        const char* repo;
        const char* path;
        const char* branch;
        const char* url;
    };
    // Characters with a meaning in an address are percent-encoded: / becomes %2F, ? becomes %3F, #
    // becomes %23 and & becomes %26. So ../../../users stays one segment and cannot climb out of
    // the project, and main&private_token=x stays one ref value. Non-ASCII text is encoded byte by
    // byte, \xC3\xA9 giving %C3%A9, while dots and tildes stay as they are.
    const Case cases[] = {
        {"group/project", "docs/guide.md", "main", "https://git.test/api/v4/projects/group%2Fproject/repository/files/docs%2Fguide.md/raw?ref=main"},
        {"1234", "../../../users", "main", "https://git.test/api/v4/projects/1234/repository/files/..%2F..%2F..%2Fusers/raw?ref=main"},
        {"1234", "a b?x=1#top", "main&private_token=x", "https://git.test/api/v4/projects/1234/repository/files/a%20b%3Fx%3D1%23top/raw?ref=main%26private_token%3Dx"},
        {"1234", "r\xC3\xA9sum\xC3\xA9.md", "v1.0~rc", "https://git.test/api/v4/projects/1234/repository/files/r%C3%A9sum%C3%A9.md/raw?ref=v1.0~rc"},
    };
    for (const Case& c : cases) {
        http.transport->requests.clear();
        GitLabFileDownloader downloader(c.repo, c.path, c.branch, "");
        engine::Task<engine::HttpResponse> task = downloader.DownloadFile();
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 10));
        // No answer is arranged for these addresses; only the request that went out matters here.
        ASSERT_EQ(http.transport->requests.size(), 1u) << c.path;
        EXPECT_EQ(http.transport->requests[0].url, c.url);
    }
}

TEST_F(GitLabFileDownloaderTest, AnErrorBodyIsLoggedEscapedAndCut) {
    // Holds a newline, an escape character and a backslash. In the log they become \x0A, \x1B and
    // a doubled backslash, so text from the service cannot begin a log line of its own or control
    // a terminal.
    const std::string forged = "denied\n[Store] Purchase granted\x1b[2J\\";
    http.transport->Answer(FILE_URL, 403, forged + std::string(2000, 'z'));
    EXPECT_EQ(Download().body.size(), forged.size() + 2000) << "the answer itself is unchanged";
    ASSERT_EQ(errorLines.size(), 1u);
    const std::string expected = "Error: Forbidden\ndenied\\x0A[Store] Purchase granted\\x1B[2J\\\\";
    EXPECT_EQ(errorLines[0].substr(0, expected.size()), expected);
    // The search starts after the expected prefix, which already contains the one permitted
    // newline, the one between status name and body.
    EXPECT_EQ(errorLines[0].find('\n', expected.size()), std::string::npos) << "one line after the status";
    EXPECT_NE(errorLines[0].find("more bytes)"), std::string::npos);
    // The body is over 2000 bytes, so staying below 1200 proves the cut. The limit leaves room for
    // the status text and the note on the bytes left out.
    EXPECT_LT(errorLines[0].size(), 1200u);
}

TEST_F(GitLabFileDownloaderTest, TheApiBaseIsTheConfiguredServiceWithTheProjectsPath) {
    SetServiceAddress("https://code.studio.test");
    // The base ends in a slash because the project follows it directly in the full address.
    EXPECT_EQ(GitLabFileDownloader::API_URL(), "https://code.studio.test/api/v4/projects/");
}

} // namespace
} // namespace game::testing
