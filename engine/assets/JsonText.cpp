/*
 * Parses text into a key-sorted or an insertion-ordered document, with exceptions switched off by
 * parse's last argument.
 */
#include "engine/assets/JsonText.h"

#include <nlohmann/json.hpp>

namespace engine {

nlohmann::json JsonText::Parse(std::string_view text) { return nlohmann::json::parse(text, nullptr, false); }

nlohmann::ordered_json JsonText::ParseOrdered(std::string_view text) { return nlohmann::ordered_json::parse(text, nullptr, false); }

} // namespace engine
