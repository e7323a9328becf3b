/*
 * Answers each typed read with the caller's own default after logging the key, so the log shows
 * which keys are asked for.
 */
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/DummyValue.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

namespace game {

namespace {
void Note(const std::string& id) { WexoGamesLoger::DebugLog("[DummyValue] TryGetValue: " + id); }
} // namespace

int DummyValue::TryGetValue(const std::string& id, int defaultValue) {
    Note(id);
    return defaultValue;
}

float DummyValue::TryGetValue(const std::string& id, float defaultValue) {
    Note(id);
    return defaultValue;
}

std::string DummyValue::TryGetValue(const std::string& id, const std::string& defaultValue) {
    Note(id);
    return defaultValue;
}

// A string default must arrive as std::string: a bare literal converts to bool and would select
// this overload.
bool DummyValue::TryGetValue(const std::string& id, bool defaultValue) {
    Note(id);
    return defaultValue;
}

} // namespace game
