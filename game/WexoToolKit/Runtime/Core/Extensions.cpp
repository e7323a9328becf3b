/*
 * Reshapes identifiers and key/value lists into lower-case or JSON text, and range-checks an
 * integer before it becomes a product type; the functions keep no state.
 */
#include "game/WexoToolKit/Runtime/Core/Extensions.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <stdexcept>

namespace game {

// Each capital gets its own underscore, so a run of capitals is split letter by letter: "AdID"
// gives "ad_i_d", while "Level_Start" gives "level_start" because the underscore already there is
// reused.
std::string Extensions::FormatToLowerWithUnderscore(const std::string& text) {
    std::string result;
    result.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // std::isupper is undefined for negative values, which a plain char can hold for bytes
        // above 0x7F.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isupper(c)) {
            if (i > 0 && text[i - 1] != '_') result.push_back('_');
            result.push_back(static_cast<char>(std::tolower(c)));
        } else {
            result.push_back(text[i]);
        }
    }
    return result;
}

std::string Extensions::FormatToLowerStringWithColon(const DesignEventValueList& values) {
    auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    std::string result;
    // The separator follows the last entry too, so one entry A=B gives "a:b, " and an empty list
    // gives "".
    for (const auto& [key, value] : values) result += lower(key) + ":" + lower(value) + ", ";
    return result;
}

std::string Extensions::ToJson(const DesignEventValueList& values) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // A repeated key keeps its first position but takes the last value. Text that is not valid
    // UTF-8 makes dump throw.
    for (const auto& [key, value] : values) object[key] = value;
    return object.dump();
}

ProductType Utils::ToWexoProductType(int itemType) {
    if (itemType < 0 || itemType > 2) throw std::out_of_range("itemType");
    return static_cast<ProductType>(itemType);
}

} // namespace game
