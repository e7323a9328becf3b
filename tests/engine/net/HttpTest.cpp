/*
 * Exercises the HTTP client over a fake transport that records the requests it is given. Tests
 * script answers, redirects or failures per URL, call the fixture's getter, then look at both the
 * finished task and the recorded requests. The parameterized cases follow redirect chains and
 * check which hops still carry the caller's headers. The last tests cover status names and
 * response helpers without any transport.
 */
#include "engine/support/FakeHttpTransport.h"

#include "engine/net/Http.h"
#include "engine/net/Network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::HttpError;
using engine::HttpHeader;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

const std::vector<HttpHeader> TOKEN = {{"PRIVATE-TOKEN", "secret"}};

class HttpTest : public ::testing::Test {
protected:
    // Reachability is static state, so the test that turns it off would make later tests in the
    // same process fail if it were not restored here.
    void TearDown() override { engine::Network::SetReachable(true); }

    // The fake answers at once, so the whole chain has completed when Get returns.
    engine::Task<HttpResponse> Get(const std::string& url, bool follow = true) {
        // Each request starts with a header, so an empty header list on a later hop can only mean
        // that the client dropped it.
        return engine::Http::Get(HttpRequest{.url = url, .headers = TOKEN, .followRedirects = follow});
    }

    std::vector<std::string> SentUrls() const {
        std::vector<std::string> urls;
        for (const HttpRequest& request : http.transport->requests) urls.push_back(request.url);
        return urls;
    }

    testsupport::FakeHttpScope http;
};

// The first redirect's source is the URL requested. The flags cover the initial request too, so a
// chain of one redirect needs two flags and a chain of two needs three.
struct RedirectCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> redirects; // from, Location
    std::string finalUrl;
    std::vector<bool> headersOnEachHop;
};

class HttpRedirectTest : public HttpTest, public ::testing::WithParamInterface<RedirectCase> {};

TEST_P(HttpRedirectTest, FollowsToTheFinalAnswerAndKeepsHeadersOnlyWithinTheFirstOrigin) {
    const RedirectCase& c = GetParam();
    for (const auto& [from, location] : c.redirects) http.transport->Redirect(from, 302, location);
    http.transport->Answer(c.finalUrl, 200, "content");

    engine::Task<HttpResponse> task = Get(c.redirects.front().first);

    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result().status, 200);
    EXPECT_EQ(task.Result().body, "content");
    // A fatal check, because the loop below indexes the recorded requests by the expected hop
    // count.
    ASSERT_EQ(http.transport->requests.size(), c.headersOnEachHop.size());
    for (std::size_t hop = 0; hop < c.headersOnEachHop.size(); ++hop) {
        EXPECT_EQ(!http.transport->requests[hop].headers.empty(), c.headersOnEachHop[hop]) << "hop " << hop;
    }
}

// An origin is scheme, host and port together, so changing any one of them drops the headers. In
// the relative case, "../y?z=1" is resolved against "/dir/x": the last segment goes, ".." removes
// "dir", and "/y?z=1" remains on the same host, so the headers stay. The lambda uses the case name
// as the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpRedirectTest,
    ::testing::Values(RedirectCase{"SameOrigin", {{"https://a.test/x", "https://a.test/y"}}, "https://a.test/y", {true, true}},
                      RedirectCase{"Relative", {{"https://a.test/dir/x", "../y?z=1"}}, "https://a.test/y?z=1", {true, true}},
                      RedirectCase{"OtherHost", {{"https://a.test/x", "https://cdn.test/y"}}, "https://cdn.test/y", {true, false}},
                      RedirectCase{"OtherPort", {{"https://a.test/x", "https://a.test:8443/y"}}, "https://a.test:8443/y", {true, false}},
                      RedirectCase{"DowngradeToHttp", {{"https://a.test/x", "http://a.test/y"}}, "http://a.test/y", {true, false}},
                      // Once dropped, the headers stay dropped even when the chain comes back.
                      RedirectCase{"BackHome",
                                   {{"https://a.test/x", "https://cdn.test/y"}, {"https://cdn.test/y", "https://a.test/z"}},
                                   "https://a.test/z",
                                   {true, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpTest, ARedirectIsReturnedAsItIsWhenTheRequestDoesNotFollow) {
    http.transport->Redirect("https://a.test/x", 301, "https://a.test/y");

    engine::Task<HttpResponse> task = Get("https://a.test/x", false);

    EXPECT_EQ(task.Result().status, 301);
    // The target has no scripted answer and must not be asked for: the single recorded URL shows
    // that the 301 itself was the result.
    EXPECT_EQ(SentUrls(), std::vector<std::string>{"https://a.test/x"});
}

TEST_F(HttpTest, ARedirectToALocalFileIsRefused) {
    http.transport->Redirect("https://a.test/x", 302, "file:///etc/passwd");

    engine::Task<HttpResponse> task = Get("https://a.test/x");

    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), HttpError);
    // The refusal has to come before the second hop is handed to the transport, so only the first
    // URL is recorded.
    EXPECT_EQ(SentUrls(), std::vector<std::string>{"https://a.test/x"});
}

TEST_F(HttpTest, ARedirectLoopEndsAfterTheLimit) {
    http.transport->Redirect("https://a.test/x", 302, "https://a.test/x");

    engine::Task<HttpResponse> task = Get("https://a.test/x");

    ASSERT_TRUE(task.IsFaulted());
    // The first request is not a redirect, hence the extra one: with a limit of N, the client
    // sends the original and N followed hops, then faults.
    EXPECT_EQ(http.transport->requests.size(), static_cast<std::size_t>(engine::Http::MAX_REDIRECTS + 1));
}

TEST_F(HttpTest, ARedirectWithoutLocationIsTheAnswer) {
    http.transport->Answer("https://a.test/x", 302, "moved");

    EXPECT_EQ(Get("https://a.test/x").Result().body, "moved");
}

TEST_F(HttpTest, AnUnreachableNetworkFailsWithoutSending) {
    // A good answer is ready, so the fault can only come from the reachability check and not from
    // the transport.
    http.transport->Answer("https://a.test/x", 200);
    engine::Network::SetReachable(false);

    engine::Task<HttpResponse> task = Get("https://a.test/x");

    ASSERT_TRUE(task.IsFaulted());
    EXPECT_TRUE(http.transport->requests.empty());
}

TEST_F(HttpTest, AFailureStatusIsAnAnswerAndATransportErrorIsAFault) {
    http.transport->Answer("https://a.test/missing", 404, "gone");
    http.transport->Fail("https://a.test/down", "Could not resolve host");

    engine::Task<HttpResponse> missing = Get("https://a.test/missing");
    engine::Task<HttpResponse> down = Get("https://a.test/down");

    EXPECT_EQ(missing.Result().status, 404);
    EXPECT_FALSE(missing.Result().IsSuccessStatusCode());
    ASSERT_TRUE(down.IsFaulted());
    // Reading the result of a faulted task rethrows its error. Only HttpError is caught, so an
    // exception of another type would escape and fail the test.
    try {
        down.Result();
    } catch (const HttpError& error) {
        EXPECT_STREQ(error.what(), "Could not resolve host");
    }
}

TEST(HttpStatusNameTest, NamesCommonStatusesAndNumbersTheRest) {
    // 799 stands for the codes without a name, which come back as their digits.
    const std::vector<std::pair<int, std::string>> cases = {
        {200, "OK"}, {302, "Found"}, {404, "NotFound"}, {401, "Unauthorized"}, {500, "InternalServerError"}, {799, "799"}};
    for (const auto& [status, name] : cases) EXPECT_EQ(engine::HttpStatusName(status), name) << status;
}

TEST(HttpResponseTest, HeadersAreFoundWithoutCaseAndSuccessIsTheTwoHundreds) {
    HttpResponse response{.status = 299, .headers = {{"Content-Type", "text/plain"}}};
    ASSERT_NE(response.FindHeader("content-type"), nullptr);
    EXPECT_EQ(*response.FindHeader("CONTENT-TYPE"), "text/plain");
    EXPECT_EQ(response.FindHeader("Location"), nullptr);
    // The pairs sit on both edges of the range: 199 and 300 are just outside, 200 and 299 just
    // inside.
    for (const auto& [status, success] : std::vector<std::pair<int, bool>>{{199, false}, {200, true}, {299, true}, {300, false}}) {
        EXPECT_EQ(HttpResponse{.status = status}.IsSuccessStatusCode(), success) << status;
    }
}

} // namespace
