#pragma once

#include "engine/async/Task.h"
#include "engine/net/HttpMessage.h"

namespace engine {

// Sends one request and brings back one answer: a redirect comes back as it is (Http follows it).
// Every request starts afresh: no cookie, connection state or header carries over to the next.
class IHttpTransport {
public:
    virtual ~IHttpTransport() = default;
    // The server's answer, whatever its status; faults with HttpError when no answer came.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

} // namespace engine
