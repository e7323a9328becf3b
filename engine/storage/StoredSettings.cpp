/*
 * Keeps all settings in one JSON object inside a single static state. Loaded() is the way in for
 * reads and writes of values and reads the file on first use; Flush, IsDirty and the policy calls
 * use State() directly and so never cause that read. Setters pass through Store, which marks the
 * state dirty and, depending on the policy, saves at once. The file path is fixed when the file is
 * read, so the data folder must be chosen before first use or followed by Unload.
 */
#include "engine/storage/StoredSettings.h"

#include "engine/assets/JsonText.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveReader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>

namespace engine {

namespace {

struct SettingsState {
    bool loaded = false;
    bool dirty = false;
    // Set when a file exists that could be neither read nor moved aside: saving would destroy it.
    bool protectedFile = false;
    StoredSettings::SavePolicy policy = StoredSettings::SavePolicy::EveryChange;
    std::filesystem::path file;
    // Starts as an empty object because a default json is null, which would be saved as "null" and
    // on which erasing a key throws.
    nlohmann::json values = nlohmann::json::object();
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

void ReadFile(SettingsState& state) {
    state.file = DataFolder::File(StoredSettings::FILE_NAME);
    const SaveReader::Result read = SaveReader::Read(state.file);
    if (read.outcome == SaveReader::Outcome::Missing) return;
    std::string problem = read.problem;
    if (read.outcome == SaveReader::Outcome::Unreadable) {
        problem = "unreadable";
    } else if (read.outcome == SaveReader::Outcome::Read) {
        nlohmann::json parsed = JsonText::Parse(read.text);
        if (parsed.is_object()) {
            state.values = std::move(parsed);
            return;
        }
        // A document such as [1,2] parses but has no keys, so it is handled like a damaged one.
        problem = parsed.is_discarded() ? "not valid JSON" : "not a JSON object";
    }
    // Once the file is moved, its path is free and the next save creates a new one. If the move
    // fails, protectedFile makes Save refuse for as long as this state lives.
    if (AtomicFile::MoveAside(state.file, problem)) {
        Log::Warning("[StoredSettings] {} was {}; starting with empty settings", state.file.string(), problem);
    } else {
        state.protectedFile = true;
        Log::Error("[StoredSettings] {} was {} and stays in place; settings will not be saved this run",
                   state.file.string(), problem);
    }
}

// A stored value of the wrong type or out of the range of what is asked answers the default; the
// stored value is logged once per read, so a hand-edited or damaged setting is visible.
void LogRejected(const std::string& key, const nlohmann::json& value, const char* wanted) {
    // The dump is cut to 64 bytes so that a huge value cannot flood the log.
    Log::Warning("[StoredSettings] '{}' holds {}, not {}; the default is used", key, value.dump().substr(0, 64), wanted);
}

SettingsState& Loaded() {
    SettingsState& state = State();
    if (!state.loaded) {
        // A missing or refused file counts as loaded too, so the disk is not tried again until
        // Forget resets the state.
        state.loaded = true;
        ReadFile(state);
    }
    return state;
}

void Store(const std::string& key, nlohmann::json value) {
    SettingsState& state = Loaded();
    auto it = state.values.find(key);
    // The type is compared as well because the library holds 1 and 1.0 equal: without it, SetFloat
    // of 1 over a stored int 1 would leave the int in place. Returning here keeps the store clean
    // and spares a write.
    if (it != state.values.end() && it->type() == value.type() && *it == value) return;
    state.values[key] = std::move(value);
    state.dirty = true;
    if (state.policy == StoredSettings::SavePolicy::EveryChange) StoredSettings::Save();
}

} // namespace

void StoredSettings::SetInt(const std::string& key, int value) { Store(key, value); }

int StoredSettings::GetInt(const std::string& key, int defaultValue) {
    const SettingsState& state = Loaded();
    auto it = state.values.find(key);
    if (it == state.values.end()) return defaultValue;
    // An unsigned read of a negative number or a signed one past INT_MAX would wrap (4294967396 as 100).
    if (it->is_number_unsigned()) {
        // is_number_integer is also true for unsigned values, so the unsigned case has to be
        // tested first.
        const auto value = it->get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(value);
    } else if (it->is_number_integer()) {
        // Negative numbers from the file and ints set during this run arrive here; the parser
        // stores non-negative literals as unsigned.
        const auto value = it->get<std::int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) return static_cast<int>(value);
    }
    // A number with a fraction part is refused as well, even 5.0.
    LogRejected(key, *it, "an int");
    return defaultValue;
}

void StoredSettings::SetFloat(const std::string& key, float value) { Store(key, static_cast<double>(value)); }

float StoredSettings::GetFloat(const std::string& key, float defaultValue) {
    const SettingsState& state = Loaded();
    auto it = state.values.find(key);
    if (it == state.values.end()) return defaultValue;
    if (it->is_number()) {
        const double value = it->get<double>();
        // A double such as 1e39 is finite but beyond the largest float, about 3.4e38, so it falls
        // through to the default.
        if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max()) return static_cast<float>(value);
    }
    LogRejected(key, *it, "a float");
    return defaultValue;
}

void StoredSettings::SetString(const std::string& key, const std::string& value) { Store(key, value); }

std::string StoredSettings::GetString(const std::string& key, const std::string& defaultValue) {
    const SettingsState& state = Loaded();
    auto it = state.values.find(key);
    if (it == state.values.end()) return defaultValue;
    if (it->is_string()) return it->get<std::string>();
    LogRejected(key, *it, "a string");
    return defaultValue;
}

bool StoredSettings::HasKey(const std::string& key) { return Loaded().values.contains(key); }

void StoredSettings::DeleteKey(const std::string& key) {
    SettingsState& state = Loaded();
    // Erasing an absent key changes nothing, so the store is not marked dirty.
    if (state.values.erase(key) == 0) return;
    state.dirty = true;
    if (state.policy == SavePolicy::EveryChange) Save();
}

void StoredSettings::DeleteAll() {
    SettingsState& state = Loaded();
    if (state.values.empty()) return;
    state.values = nlohmann::json::object();
    state.dirty = true;
    if (state.policy == SavePolicy::EveryChange) Save();
}

bool StoredSettings::Save() {
    SettingsState& state = Loaded();
    if (state.protectedFile) {
        Log::Error("[StoredSettings] not saving: {} could not be read and is kept as it is", state.file.string());
        return false;
    }
    // Called only for its effect of creating the folder, which may have been removed since the
    // file was read; without it the temporary file could not be created.
    DataFolder::Path();
    if (!AtomicFile::WriteAtomically(state.file, state.values.dump(2))) {
        Log::Error("[StoredSettings] saving failed; changes stay in memory and are retried on the next save");
        return false;
    }
    // Cleared only after a successful write, so a failed one is tried again by the next Flush.
    state.dirty = false;
    return true;
}

bool StoredSettings::Flush() {
    SettingsState& state = State();
    // A store that was never read has nothing to write, so flushing it does not touch the disk.
    if (!state.loaded || !state.dirty) return true;
    return Save();
}

bool StoredSettings::IsDirty() { return State().dirty; }

// Changes only how later changes are handled: switching to EveryChange does not write what is
// already pending. Unload resets the policy, so set it after that call.
void StoredSettings::SetSavePolicy(SavePolicy policy) { State().policy = policy; }

StoredSettings::SavePolicy StoredSettings::GetSavePolicy() { return State().policy; }

void StoredSettings::Unload() {
    // Must come before Forget, which discards pending changes along with the rest of the state.
    Flush();
    Forget();
}

// Replacing the whole state also clears the file path and protectedFile, so the next use works out
// the path afresh and may save again.
void StoredSettings::Forget() { State() = SettingsState{}; }

} // namespace engine
