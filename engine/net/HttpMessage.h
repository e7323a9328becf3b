#pragma once

#include <stdexcept>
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

    std::string url;
    std::vector<HttpHeader> headers;
    // Follow 3xx answers to http and https addresses; headers stay only while the origin stays.
    bool followRedirects = true;
    // The whole transfer, connection included; 0 waits without limit.
    long timeoutSeconds = DEFAULT_TIMEOUT_SECONDS;
};

// The answer of a server (or of a local file read through "file://", which answers 200).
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
