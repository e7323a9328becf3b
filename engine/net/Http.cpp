/*
 * Runs GET requests through one shared transport and follows redirects itself, hop by hop. Get
 * sends the request, checks each redirect target against the request's rules, rewrites the
 * request's address and sends again until an answer is final. The transport sits in a
 * function-local static that starts as CurlTransport and that SetTransport replaces.
 */
#include "engine/net/Http.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/Network.h"
#include "engine/net/Url.h"

#include <utility>

namespace engine {

namespace {

std::shared_ptr<IHttpTransport>& Installed() {
    static std::shared_ptr<IHttpTransport> transport = std::make_shared<CurlTransport>();
    return transport;
}

bool IsRedirect(int status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

bool IsWebScheme(const std::string& scheme) { return scheme == "http" || scheme == "https"; }

} // namespace

Task<HttpResponse> Http::Get(HttpRequest request) {
    if (!Network::IsReachable()) throw HttpError("The network is not reachable");
    // Keeps the transport alive across the waits even when a test swaps it meanwhile.
    std::shared_ptr<IHttpTransport> transport = Installed();
    const std::string firstOrigin = Url::Origin(request.url);
    // Sends a copy, since the loop below still needs the request for the next hop.
    HttpResponse response = co_await transport->Send(request);
    for (int redirects = 0; request.followRedirects && IsRedirect(response.status); ++redirects) {
        const std::string* location = response.FindHeader("Location");
        // A redirect status without a Location header cannot be followed, so that answer itself is
        // returned.
        if (!location) break;
        // Resolved against the address of the current hop, not the first one, so a relative
        // Location works after earlier redirects.
        std::optional<std::string> next = Url::Resolve(request.url, *location);
        if (!next || !IsWebScheme(Url::Scheme(*next))) throw HttpError("Refused redirect to \"" + *location + "\"");
        // The counter holds the redirects already followed: after ten it equals MAX_REDIRECTS, and
        // an eleventh throws.
        if (redirects == MAX_REDIRECTS) throw HttpError("Too many redirects");
        if (request.sameOriginRedirectsOnly && Url::Origin(*next) != firstOrigin) {
            throw HttpError("Refused redirect to \"" + *location + "\": it leaves " + firstOrigin);
        }
        request.url = std::move(*next);
        // The headers are gone for good: a later hop back to the first origin is sent without them
        // too.
        if (Url::Origin(request.url) != firstOrigin) request.headers.clear();
        response = co_await transport->Send(request);
    }
    co_return response;
}

void Http::SetTransport(std::shared_ptr<IHttpTransport> transport) {
    Installed() = transport ? std::move(transport) : std::make_shared<CurlTransport>();
}

// The reference lasts only while the transport stays installed or someone else shares it;
// SetTransport may destroy it.
IHttpTransport& Http::Transport() { return *Installed(); }

} // namespace engine
