#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Address arithmetic on absolute URLs.
class Url {
public:
    // `reference` (absolute, or relative to `base`) made absolute; none when either cannot be read.
    static std::optional<std::string> Resolve(const std::string& base, const std::string& reference);
    // Lower-case scheme ("https"), or "" when the address cannot be read.
    static std::string Scheme(const std::string& url);
    // Scheme, host and port ("https://example.com:443"), the unit a credential belongs to; "" when
    // the address cannot be read.
    static std::string Origin(const std::string& url);
    // Lower-case host name or address ("cdn.example.com", "127.0.0.1"), or "" when unreadable.
    static std::string Host(const std::string& url);
    // `text` as one path segment or query value: every byte but letters, digits and "-._~"
    // percent-encoded ("a/b c" is "a%2Fb%20c").
    static std::string EscapeComponent(std::string_view text);
};

} // namespace engine
