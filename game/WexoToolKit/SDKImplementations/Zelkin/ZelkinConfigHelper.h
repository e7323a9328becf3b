#pragma once

#include <nlohmann/json.hpp>

#include <optional>

namespace game {

// Holds the partner service's configuration as one JSON object for the whole process; the service
// is not connected in this edition, so it holds none.
class ZelkinConfigHelper {
public:
    // Would take the service's latest configuration; does nothing in this edition.
    static void UpdateConfig() {}
    // The held configuration, or none.
    static const std::optional<nlohmann::json>& GetJsonObject() { return _jObject; }

private:
    static inline std::optional<nlohmann::json> _jObject;
};

} // namespace game
