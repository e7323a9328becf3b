#pragma once

#include <stdexcept>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpHeader {
    std::string name;
    std::string value;
};

// One GET request.
struct HttpRequest {
    static constexpr long DEFAULT_TIMEOUT_SECONDS = 60;
    static constexpr std::size_t DEFAULT_MAX_BODY_BYTES = 32u * 1024u * 1024u;

    std::string url;
    std::vector<HttpHeader> headers;
    // Follow 3xx answers to http and https addresses; headers stay only while the origin stays.
    bool followRedirects = true;
    // Redirects that leave the first address's origin (scheme, host and port) are refused.
    bool sameOriginRedirectsOnly = false;
    // The whole transfer, connection included; 0 waits without limit.
    long timeoutSeconds = DEFAULT_TIMEOUT_SECONDS;
    // A body longer than this ends the transfer as it streams in, with HttpError.
    std::size_t maxBodyBytes = DEFAULT_MAX_BODY_BYTES;
    // A certificate file trusted besides the system's authorities (a test server's); empty for none.
    std::string trustedCertificateFile;
};

// The answer of a server. Only http and https addresses are fetched.
struct HttpResponse {
    int status = 0;
    std::vector<HttpHeader> headers;
    std::string body;

    bool IsSuccessStatusCode() const { return status >= 200 && status <= 299; }
    // The first header of that name, compared without case; null when absent.
    const std::string* FindHeader(std::string_view name) const;
};

// No answer at all: no network, a bad address, a refused connection, a time-out.
class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The status's name as servers' reason phrases spell it without spaces ("NotFound" for 404); the
// number as text for a status without a common name.
std::string HttpStatusName(int status);

} // namespace engine
