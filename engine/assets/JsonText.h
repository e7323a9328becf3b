#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace engine {

// The one way JSON text is read outside the asset reader. It never throws: a text that is not valid
// JSON answers the discarded value (`is_discarded()`), which is no object, list, string or number,
// so a caller that checks the shape it needs rejects it as well.
class JsonText {
public:
    static nlohmann::json Parse(std::string_view text);
    // The same, keeping the order of object members (files that are written back as they were read).
    static nlohmann::ordered_json ParseOrdered(std::string_view text);
};

} // namespace engine
