/*
 * Looks up response headers without regard to case and turns status codes into names. Both lookups
 * are plain walks from the front that stop at the first match.
 */
#include "engine/net/HttpMessage.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {

namespace {

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts keep bytes above 127 from reaching std::tolower as negative values, which would be
// undefined.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

constexpr std::pair<int, const char*> STATUS_NAMES[] = {
    {100, "Continue"}, {101, "SwitchingProtocols"}, {200, "OK"}, {201, "Created"}, {202, "Accepted"},
    {203, "NonAuthoritativeInformation"}, {204, "NoContent"}, {205, "ResetContent"}, {206, "PartialContent"},
    {300, "MultipleChoices"}, {301, "MovedPermanently"}, {302, "Found"}, {303, "SeeOther"}, {304, "NotModified"},
    {307, "TemporaryRedirect"}, {308, "PermanentRedirect"}, {400, "BadRequest"}, {401, "Unauthorized"},
    {402, "PaymentRequired"}, {403, "Forbidden"}, {404, "NotFound"}, {405, "MethodNotAllowed"}, {406, "NotAcceptable"},
    {408, "RequestTimeout"}, {409, "Conflict"}, {410, "Gone"}, {411, "LengthRequired"}, {412, "PreconditionFailed"},
    {413, "RequestEntityTooLarge"}, {414, "RequestUriTooLong"}, {415, "UnsupportedMediaType"}, {422, "UnprocessableEntity"},
    {429, "TooManyRequests"}, {500, "InternalServerError"}, {501, "NotImplemented"}, {502, "BadGateway"},
    {503, "ServiceUnavailable"}, {504, "GatewayTimeout"}, {505, "HttpVersionNotSupported"},
};

} // namespace

// The pointer leads into this response's own headers, so it is valid only until they change or the
// response is assigned anew. Http::Get therefore finishes with it before it stores the next
// answer.
const std::string* HttpResponse::FindHeader(std::string_view name) const {
    for (const HttpHeader& header : headers) {
        if (EqualsIgnoringCase(header.name, name)) return &header.value;
    }
    return nullptr;
}

std::string HttpStatusName(int status) {
    // 404 gives "NotFound", while 418 is not in the table and gives "418".
    for (const auto& [code, name] : STATUS_NAMES) {
        if (code == status) return name;
    }
    return std::to_string(status);
}

} // namespace engine
