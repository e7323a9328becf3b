#pragma once

#include "engine/async/Task.h"
#include "engine/net/HttpMessage.h"
#include "engine/net/IHttpTransport.h"

#include <memory>

namespace engine {

// GET requests through one installed transport (libcurl unless a test installs its own).
class Http {
public:
    static constexpr int MAX_REDIRECTS = 10;

    // The final answer to `request`. Faults with HttpError at once when the network is unreachable,
    // and when the transport got no answer. Redirects (when the request follows them) go to http and
    // https addresses only, at most MAX_REDIRECTS of them; once a redirect leaves the origin of the
    // first address the request's headers are dropped, so a credential never reaches another host.
    static Task<HttpResponse> Get(HttpRequest request);

    // Replaces the transport; null puts libcurl back.
    static void SetTransport(std::shared_ptr<IHttpTransport> transport);
    static IHttpTransport& Transport();
};

} // namespace engine
