#include "engine/storage/StoredSettings.h"

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

#include <nlohmann/json.hpp>

#include <filesystem>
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
    nlohmann::json values = nlohmann::json::object();
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

void ReadFile(SettingsState& state) {
    state.file = DataFolder::File(StoredSettings::FILE_NAME);
    std::error_code error;
    if (!std::filesystem::exists(state.file, error)) return;
    const std::optional<std::string> text = AtomicFile::ReadAll(state.file);
    std::string problem;
    if (!text) {
        problem = "unreadable";
    } else {
        nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
        if (parsed.is_object()) {
            state.values = std::move(parsed);
            return;
        }
        problem = parsed.is_discarded() ? "not valid JSON" : "not a JSON object";
    }
    if (AtomicFile::MoveAside(state.file, problem)) {
        Log::Warning("[StoredSettings] {} was {}; starting with empty settings", state.file.string(), problem);
    } else {
        state.protectedFile = true;
        Log::Error("[StoredSettings] {} was {} and stays in place; settings will not be saved this run",
                   state.file.string(), problem);
    }
}

SettingsState& Loaded() {
    SettingsState& state = State();
    if (!state.loaded) {
        state.loaded = true;
        ReadFile(state);
    }
    return state;
}

void Store(const std::string& key, nlohmann::json value) {
    SettingsState& state = Loaded();
    auto it = state.values.find(key);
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
    if (it == state.values.end() || !it->is_number_integer()) return defaultValue;
    return it->get<int>();
}

void StoredSettings::SetFloat(const std::string& key, float value) { Store(key, static_cast<double>(value)); }

float StoredSettings::GetFloat(const std::string& key, float defaultValue) {
    const SettingsState& state = Loaded();
    auto it = state.values.find(key);
    if (it == state.values.end() || !it->is_number()) return defaultValue;
    return static_cast<float>(it->get<double>());
}

void StoredSettings::SetString(const std::string& key, const std::string& value) { Store(key, value); }

std::string StoredSettings::GetString(const std::string& key, const std::string& defaultValue) {
    const SettingsState& state = Loaded();
    auto it = state.values.find(key);
    if (it == state.values.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

bool StoredSettings::HasKey(const std::string& key) { return Loaded().values.contains(key); }

void StoredSettings::DeleteKey(const std::string& key) {
    SettingsState& state = Loaded();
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
    DataFolder::Path();
    if (!AtomicFile::WriteAtomically(state.file, state.values.dump(2))) {
        Log::Error("[StoredSettings] saving failed; changes stay in memory and are retried on the next save");
        return false;
    }
    state.dirty = false;
    return true;
}

bool StoredSettings::Flush() {
    SettingsState& state = State();
    if (!state.loaded || !state.dirty) return true;
    return Save();
}

bool StoredSettings::IsDirty() { return State().dirty; }

void StoredSettings::SetSavePolicy(SavePolicy policy) { State().policy = policy; }

StoredSettings::SavePolicy StoredSettings::GetSavePolicy() { return State().policy; }

void StoredSettings::Unload() {
    Flush();
    State() = SettingsState{};
}

void StoredSettings::ResetForTests() { State() = SettingsState{}; }

} // namespace engine
