#pragma once

#include "engine/async/Task.h"
#include "engine/net/Http.h"
#include "engine/net/IHttpTransport.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// A transport that answers from a table by address and keeps every request it was sent. An address
// without an answer gets no answer at all (HttpError "no route to <url>").
class FakeHttpTransport : public engine::IHttpTransport {
public:
    void Answer(const std::string& url, int status, std::string body = "", std::vector<engine::HttpHeader> headers = {}) {
        _answers[url] = Outcome{false, "", engine::HttpResponse{status, std::move(headers), std::move(body)}};
    }
    void Redirect(const std::string& url, int status, const std::string& location) { Answer(url, status, "", {{"Location", location}}); }
    void Fail(const std::string& url, std::string message) { _answers[url] = Outcome{true, std::move(message), {}}; }

    engine::Task<engine::HttpResponse> Send(engine::HttpRequest request) override {
        requests.push_back(request);
        auto found = _answers.find(request.url);
        if (found == _answers.end()) throw engine::HttpError("no route to " + request.url);
        if (found->second.fails) throw engine::HttpError(found->second.message);
        co_return found->second.response;
    }

    std::vector<engine::HttpRequest> requests;

private:
    struct Outcome {
        bool fails = false;
        std::string message;
        engine::HttpResponse response;
    };
    std::map<std::string, Outcome> _answers;
};

// Installs a fresh fake transport for the life of the object, then puts libcurl back.
class FakeHttpScope {
public:
    FakeHttpScope() : transport(std::make_shared<FakeHttpTransport>()) { engine::Http::SetTransport(transport); }
    ~FakeHttpScope() { engine::Http::SetTransport(nullptr); }
    FakeHttpScope(const FakeHttpScope&) = delete;
    FakeHttpScope& operator=(const FakeHttpScope&) = delete;

    std::shared_ptr<FakeHttpTransport> transport;
};

} // namespace testsupport
