#pragma once

#include "engine/core/EnumNames.h"

#include <any>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace game {

// The payload of a bus event: string keys to values of any kind (ints, bools, strings, decimals as
// double, enumeration values, records). The raiser makes one per raise; every handler of that raise
// sees the same object.
using EventPayload = std::unordered_map<std::string, std::any>;

// Typed reads of a payload; each answers `fallback` when the payload is null, lacks the key or holds
// another type there.
namespace payload {

// The int under `key` (a bool or enumeration value is not converted).
int GetInt(const EventPayload* payload, const std::string& key, int fallback = 0);
// The bool under `key`.
bool GetBool(const EventPayload* payload, const std::string& key, bool fallback = false);
// The decimal under `key` (a double, float or int).
double GetDecimal(const EventPayload* payload, const std::string& key, double fallback = 0.0);
// The text under `key`: a string as it is, an int as decimal text, a bool as "True"/"False", a decimal
// with "." as its mark, a toolkit enumeration value as its member name.
std::string GetText(const EventPayload* payload, const std::string& key, const std::string& fallback = "");
// True when the key is present.
bool Has(const EventPayload* payload, const std::string& key);

// The enumeration value under `key`, or `fallback`.
template <typename E>
    requires std::is_enum_v<E>
E GetEnum(const EventPayload* payload, const std::string& key, E fallback) {
    if (!payload) return fallback;
    auto it = payload->find(key);
    if (it == payload->end()) return fallback;
    if (const E* value = std::any_cast<E>(&it->second)) return *value;
    return fallback;
}

} // namespace payload

} // namespace game
