/*
 * Reads loosely typed payload values without throwing. The getters look the key up through Find,
 * then try exact types with the pointer form of any_cast, which gives null on a mismatch and so
 * leads to the fallback.
 */
#include "game/WexoToolKit/Runtime/Core/Events/EventPayload.h"

#include "game/WexoToolKit/Runtime/Core/Events/ObservableEnums.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/ProductType.h"

#include <fmt/format.h>

namespace game::payload {

namespace {

// Null means a null payload or a missing key. The returned pointer refers into the payload and is
// valid only while that entry exists.
const std::any* Find(const EventPayload* payload, const std::string& key) {
    if (!payload) return nullptr;
    auto it = payload->find(key);
    return it == payload->end() ? nullptr : &it->second;
}

// Leaves text untouched on a mismatch, so calls for several enumerations can be chained with ||.
template <typename E>
bool EnumText(const std::any& value, std::string& text) {
    if (const E* typed = std::any_cast<E>(&value)) {
        text = EnumName(*typed);
        return true;
    }
    return false;
}

} // namespace

int GetInt(const EventPayload* payload, const std::string& key, int fallback) {
    const std::any* value = Find(payload, key);
    if (!value) return fallback;
    if (const int* typed = std::any_cast<int>(value)) return *typed;
    return fallback;
}

bool GetBool(const EventPayload* payload, const std::string& key, bool fallback) {
    const std::any* value = Find(payload, key);
    if (!value) return fallback;
    if (const bool* typed = std::any_cast<bool>(value)) return *typed;
    return fallback;
}

// Widening keeps a float's rounding: 0.1f comes back as about 0.100000001, not the double 0.1.
double GetDecimal(const EventPayload* payload, const std::string& key, double fallback) {
    const std::any* value = Find(payload, key);
    if (!value) return fallback;
    if (const double* typed = std::any_cast<double>(value)) return *typed;
    if (const float* typed = std::any_cast<float>(value)) return *typed;
    if (const int* typed = std::any_cast<int>(value)) return *typed;
    return fallback;
}

std::string GetText(const EventPayload* payload, const std::string& key, const std::string& fallback) {
    const std::any* value = Find(payload, key);
    if (!value) return fallback;
    if (const std::string* typed = std::any_cast<std::string>(value)) return *typed;
    // A string literal put straight into an any is held as const char*, not std::string. The null
    // check matters because building a std::string from a null pointer is undefined.
    if (const char* const* typed = std::any_cast<const char*>(value)) return *typed ? *typed : "";
    if (const int* typed = std::any_cast<int>(value)) return std::to_string(*typed);
    if (const bool* typed = std::any_cast<bool>(value)) return *typed ? "True" : "False";
    // fmt's "{}" never follows the locale, so the decimal mark is always ".".
    if (const double* typed = std::any_cast<double>(value)) return fmt::format("{}", *typed);
    // Formatted as a float so that 0.1f gives "0.1" and not the longer digits of its double value.
    if (const float* typed = std::any_cast<float>(value)) return fmt::format("{}", *typed);
    std::string text;
    // An enumeration outside these five gives the fallback, so a further one that should read as
    // text must be added here.
    if (EnumText<AdActionsEnum>(*value, text) || EnumText<AdTypes>(*value, text) || EnumText<ProductType>(*value, text) ||
        EnumText<ToolkitStatusCodes>(*value, text) || EnumText<GameLoopEnum>(*value, text)) {
        return text;
    }
    return fallback;
}

// Looks only for the key, so it can be true while a typed getter still answers its fallback
// because the type differs.
bool Has(const EventPayload* payload, const std::string& key) { return Find(payload, key) != nullptr; }

} // namespace game::payload
