#pragma once

#include "engine/assets/JsonText.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace game {

// Arrays as JSON wrapped in an object, {"Items": [...]}, for readers that take only objects at the top.
class JsonHelper {
public:
    // The "Items" array of `json`; empty when the text is not such an object.
    template <typename T>
    static std::vector<T> FromJson(const std::string& json) {
        const nlohmann::json parsed = engine::JsonText::Parse(json);
        if (!parsed.is_object() || !parsed.contains("Items") || !parsed["Items"].is_array()) return {};
        try {
            return parsed["Items"].get<std::vector<T>>();
        } catch (const nlohmann::json::exception&) {
            return {};
        }
    }

    template <typename T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        const nlohmann::json wrapper{{"Items", array}};
        return prettyPrint ? wrapper.dump(4) : wrapper.dump();
    }
};

} // namespace game
