#pragma once

#include "engine/storage/StoredSettings.h"

namespace engine {

// What tests do to the settings store that a run never does.
struct StoredSettingsTestAccess {
    // Forgets the in-memory store, unsaved changes included (a kill), so the next use reads the file
    // of the data folder set by then; the policy goes back to EveryChange.
    static void Forget() { StoredSettings::Forget(); }
};

} // namespace engine
