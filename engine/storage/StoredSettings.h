#pragma once

#include <string>

namespace engine {

// The key-value store of settings: ints, floats and strings by key, kept in "settings.json" in the
// data folder and read lazily on first use. A key holds one value; setting it with another type
// replaces it, and a getter of the wrong type answers its default.
//
// Saving: a Set or Delete that changes something marks the store dirty. Under SavePolicy::OnFlush,
// which the running engine uses, the store is written (atomically) once at the end of a frame in
// which something changed and again at shutdown, so a kill loses at most the frame in progress.
// Under SavePolicy::EveryChange (the default outside the engine) each change is written at once.
// A file that does not parse is moved aside (logged) and the store starts empty; a file that cannot
// be read or moved is never overwritten.
class StoredSettings {
public:
    enum class SavePolicy { EveryChange, OnFlush };

    static void SetInt(const std::string& key, int value);
    // The int under `key`, or `defaultValue` when absent or not an int.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    // The float under `key` (an int there is widened), or `defaultValue` when absent or a string.
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    // The string under `key`, or `defaultValue` when absent or not a string.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the store to disk now, dirty or not; false (logged) when the write failed or the file is
    // protected because it could not be read.
    static bool Save();
    // Writes the store when it has unsaved changes; true when nothing was left unsaved.
    static bool Flush();
    static bool IsDirty();
    static void SetSavePolicy(SavePolicy policy);
    static SavePolicy GetSavePolicy();

    // Writes unsaved changes, then forgets the store, so the next use reads the file of the data
    // folder set by then; the policy goes back to EveryChange. The engine calls it at start and shutdown.
    static void Unload();

    static constexpr const char* FILE_NAME = "settings.json";

private:
    friend struct StoredSettingsTestAccess;

    // Forgets the in-memory store (unsaved changes included) so the next use reads the file of the
    // current data folder again; the policy goes back to EveryChange.
    static void Forget();
};

} // namespace engine
