#pragma once

#include "engine/assets/JsonText.h"
#include "engine/log/Log.h"
#include "engine/signals/Variable.h"
#include "engine/storage/StoredSettings.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

namespace game {

// A variable asset whose value is a small record stored as indented JSON text in the stored
// settings under the asset's key. Records are held by pointer, so assigning a new record object
// always counts as a change, even with equal fields.
template <typename TRecord>
class JsonAssetVariable : public engine::Variable<std::shared_ptr<TRecord>> {
public:
    using Base = engine::Variable<std::shared_ptr<TRecord>>;

    // The record used when nothing is stored.
    virtual std::shared_ptr<TRecord> CreateDefaultValue() const = 0;

protected:
    // Stores the current record as indented JSON under the key.
    void Save() override {
        if (const auto& value = this->Value()) engine::StoredSettings::SetString(this->key(), nlohmann::json(*value).dump(4));
        Base::Save();
    }

    // Reads the stored record (or the default) and assigns it, which saves it again when saved.
    void Load() override {
        const std::string defaultText = nlohmann::json(*CreateDefaultValue()).dump();
        const std::string stored = engine::StoredSettings::GetString(this->key(), defaultText);
        this->SetValue(Parse(stored, defaultText));
        Base::Load();
    }

private:
    std::shared_ptr<TRecord> Parse(const std::string& stored, const std::string& defaultText) {
        try {
            const nlohmann::json value = engine::JsonText::Parse(stored);
            if (value.is_discarded()) throw std::invalid_argument("not valid JSON");
            return std::make_shared<TRecord>(value.template get<TRecord>());
        } catch (const std::exception& error) {
            // A damaged stored value is kept beside its key, never silently overwritten.
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            const std::string asideKey =
                this->key() + ".corrupt-" + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
            engine::StoredSettings::SetString(asideKey, stored);
            engine::Log::Error("[JsonAssetVariable] The value stored under {} is damaged ({}); kept under {} and the default is used",
                               this->key(), error.what(), asideKey);
            return std::make_shared<TRecord>(engine::JsonText::Parse(defaultText).template get<TRecord>());
        }
    }
};

} // namespace game
