/*
 * Integer reads go to the platform and fall back to the caller's default when a std::exception
 * comes out; the other overloads throw std::bad_cast without looking at the key.
 */
#include "game/WexoToolKit/SDKImplementations/Firebase/FBValues.h"

#include "game/WexoToolKit/Runtime/Core/RemoteConfig/RemoteValueException.h"

#include "sdk/AnalyticsPlatformSandbox.h"

#include <exception>
#include <typeinfo>

namespace game {

int FBIntValue::GetIntValue(const std::string& key) { return sdk::AnalyticsPlatformSandbox::GetIntValue(key); }

int FBIntValue::TryGetValue(const std::string& id, int defaultValue) {
    // A caller that wants the failure itself calls GetIntValue, which has no such fallback.
    try {
        return GetIntValue(id);
    } catch (const std::exception& error) {
        RemoteValueException::Show("FBIntValue", error, id);
        return defaultValue;
    }
}

float FBIntValue::TryGetValue(const std::string&, float) { throw std::bad_cast(); }

std::string FBIntValue::TryGetValue(const std::string&, const std::string&) { throw std::bad_cast(); }

bool FBIntValue::TryGetValue(const std::string&, bool) { throw std::bad_cast(); }

} // namespace game
