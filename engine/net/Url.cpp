/*
 * Reads and joins URLs with libcurl's URL parser, so addresses are split by the same library that
 * fetches them. Each call parses its text into a handle of its own, copies the wanted parts out
 * and frees the handle on return. An address that cannot be parsed gives an empty result, not an
 * exception.
 */
#include "engine/net/Url.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>

namespace engine {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

// With no flags set libcurl demands a scheme, so a bare "example.com/a" gives a null handle.
UrlHandle Parse(const std::string& url) {
    UrlHandle handle(curl_url());
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return nullptr;
    return handle;
}

std::optional<std::string> Part(CURLU* url, CURLUPart part, unsigned int flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK) return std::nullopt;
    std::string value(text);
    // libcurl allocated the text, so it must be freed with curl_free once it is copied.
    curl_free(text);
    return value;
}

} // namespace

std::optional<std::string> Url::Resolve(const std::string& base, const std::string& reference) {
    UrlHandle handle = Parse(base);
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, reference.c_str(), 0) != CURLUE_OK) return std::nullopt;
    return Part(handle.get(), CURLUPART_URL);
}

std::string Url::Scheme(const std::string& url) {
    UrlHandle handle = Parse(url);
    if (!handle) return "";
    return Part(handle.get(), CURLUPART_SCHEME).value_or("");
}

std::string Url::Origin(const std::string& url) {
    UrlHandle handle = Parse(url);
    if (!handle) return "";
    const std::string scheme = Part(handle.get(), CURLUPART_SCHEME).value_or("");
    const std::string host = Part(handle.get(), CURLUPART_HOST).value_or("");
    const std::string port = Part(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT).value_or("");
    return scheme + "://" + host + (port.empty() ? "" : ":" + port);
}

std::string Url::Host(const std::string& url) {
    UrlHandle handle = Parse(url);
    if (!handle) return "";
    std::string host = Part(handle.get(), CURLUPART_HOST).value_or("");
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return host;
}

std::string Url::EscapeComponent(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // A plain char may be negative, and the shift below would then index outside HEX. For "/"
        // (0x2F) the two halves are 2 and 15, which gives "%2F".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-' ||
                                byte == '.' || byte == '_' || byte == '~';
        if (unreserved) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += HEX[byte >> 4];
            escaped += HEX[byte & 0x0F];
        }
    }
    return escaped;
}

} // namespace engine
