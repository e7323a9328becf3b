#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"
#include "engine/signals/Signal.h"

#include <concepts>
#include <string>
#include <utility>

namespace engine {

// A variable asset: a configuration asset holding one value in memory, shared by whoever refers to it.
// Fields: "key" (the unique key it is stored under; default the asset path), "saved" (whether changes
// are saved and the stored value is loaded) and "value" (the starting value, when T can be read).
//
// SetValue of a value that differs (by ==; pointers and shared_ptrs by identity, so a new record
// object always differs; a type without == always differs): stores it, raises OnValueChanged with it,
// calls Save() when saved, and then records it as the previous value. So during the handlers and
// Save, PreviousValue() is the value before the change; afterwards it equals Value().
// When the asset is loaded and saved is set, Load() runs.
template <typename T>
class Variable : public Asset {
public:
    const T& Value() const { return _value; }
    // See the class comment; an equal value changes nothing and raises nothing.
    void SetValue(T value) {
        if (IsSame(_value, value)) return;
        _value = std::move(value);
        OnValueChanged.Invoke(_value);
        if (_saved) Save();
        _previousValue = _value;
    }
    const T& PreviousValue() const { return _previousValue; }
    // The key the value is stored under: the "key" field, else the asset path.
    const std::string& key() const { return _key.empty() ? path() : _key; }
    bool saved() const { return _saved; }

    void Deserialize(const AssetReader& reader) override {
        Asset::Deserialize(reader);
        reader.Read("key", _key);
        reader.Read("saved", _saved);
        if constexpr (requires(T& v) { reader.Read("value", v); }) {
            if (reader.Read("value", _value)) _previousValue = _value;
        }
    }

    // Raised with the new value after it is stored.
    Signal<const T&> OnValueChanged;

protected:
    // Persists the current value; does nothing here.
    virtual void Save() {}
    // Reads the persisted value; here only records the current value as the previous value.
    virtual void Load() { _previousValue = _value; }
    void OnLoaded() override {
        if (_saved) Load();
    }

    // Direct access for derived types that set up the value without raising anything.
    T& MutableValue() { return _value; }

private:
    static bool IsSame(const T& a, const T& b) {
        if constexpr (std::equality_comparable<T>) return a == b;
        else return false;
    }

    T _value{};
    T _previousValue{};
    std::string _key;
    bool _saved = false;
};

// Variables stored in the settings store under their key.
class IntVariable : public Variable<int> {
protected:
    void Save() override;
    void Load() override;
};

class FloatVariable : public Variable<float> {
protected:
    void Save() override;
    void Load() override;
};

// Stored as the int 0 or 1.
class BoolVariable : public Variable<bool> {
protected:
    void Save() override;
    void Load() override;
};

class StringVariable : public Variable<std::string> {
protected:
    void Save() override;
    void Load() override;
};

} // namespace engine
