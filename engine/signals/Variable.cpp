/*
 * Connects the typed variables to StoredSettings: Save writes the current value under key(), and
 * Load passes the current value as the default, so a missing or unfit stored entry leaves the
 * starting value in place.
 */
#include "engine/signals/Variable.h"

#include "engine/storage/StoredSettings.h"

namespace engine {

void IntVariable::Save() { StoredSettings::SetInt(key(), Value()); }

void IntVariable::Load() {
    SetValue(StoredSettings::GetInt(key(), Value()));
    Variable::Load();
}

void FloatVariable::Save() { StoredSettings::SetFloat(key(), Value()); }

void FloatVariable::Load() {
    SetValue(StoredSettings::GetFloat(key(), Value()));
    Variable::Load();
}

void BoolVariable::Save() { StoredSettings::SetInt(key(), Value() ? 1 : 0); }

void BoolVariable::Load() {
    // Any nonzero int counts as true, so a stored 2 loads as true.
    SetValue(StoredSettings::GetInt(key(), Value() ? 1 : 0) != 0);
    Variable::Load();
}

void StringVariable::Save() { StoredSettings::SetString(key(), Value()); }

void StringVariable::Load() {
    SetValue(StoredSettings::GetString(key(), Value()));
    Variable::Load();
}

} // namespace engine
