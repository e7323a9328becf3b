#pragma once

#include <optional>
#include <string>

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
};

} // namespace engine
