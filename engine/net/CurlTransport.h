#pragma once

#include "engine/net/IHttpTransport.h"

namespace engine {

// The transport on libcurl: http, https and file addresses. The transfer is driven from the main
// thread, a little every frame, so the game never waits on the network.
class CurlTransport : public IHttpTransport {
public:
    Task<HttpResponse> Send(HttpRequest request) override;
};

} // namespace engine
