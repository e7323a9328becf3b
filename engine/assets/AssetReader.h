#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/PrefabReference.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class AssetReader;

// A record type read from a nested JSON object through its own Deserialize.
template <typename T>
concept AssetRecord = requires(T& record, const AssetReader& reader) { record.Deserialize(reader); } &&
                      !std::is_base_of_v<Asset, T>;

// An enumeration whose members can also be written by name: declare, beside the enumeration,
// `bool ParseEnumName(std::string_view name, E& value)` (found by argument-dependent lookup).
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(std::string_view name, E& value) {
    { ParseEnumName(name, value) } -> std::convertible_to<bool>;
};

// Typed access to the fields of one JSON object of an asset file. Every Read leaves the value
// untouched when the field is absent (or null) and answers whether it read it. A field of the wrong
// JSON type logs an Error naming the file and the field and fails the whole asset's load.
class AssetReader {
public:
    // Reads `object` of the asset file `file`; `fieldPrefix` names the enclosing field in messages.
    AssetReader(const nlohmann::json& object, std::string file, std::string fieldPrefix = {});

    bool Has(std::string_view field) const;

    bool Read(std::string_view field, int& value) const { return ReadField(field, value); }
    bool Read(std::string_view field, float& value) const { return ReadField(field, value); }
    bool Read(std::string_view field, bool& value) const { return ReadField(field, value); }
    bool Read(std::string_view field, std::string& value) const { return ReadField(field, value); }
    // {"x":..,"y":..}; a missing component stays as it was.
    bool Read(std::string_view field, Vector2& value) const { return ReadField(field, value); }
    // {"x":..,"y":..,"z":..}; a missing component stays as it was.
    bool Read(std::string_view field, Vector3& value) const { return ReadField(field, value); }
    // {"r", "g", "b", "a"}; components left out stay as they were.
    bool Read(std::string_view field, Color& value) const { return ReadField(field, value); }
    // {"$prefab": "name"}.
    bool Read(std::string_view field, PrefabReference& value) const { return ReadField(field, value); }
    // {"$ref": "path"}, {"$prefab": "name"} or a string; nothing is loaded.
    bool Read(std::string_view field, AssetReference& value) const { return ReadField(field, value); }
    // An enumeration by its int value, or by member name for a NamedEnum.
    template <typename E>
        requires std::is_enum_v<E>
    bool Read(std::string_view field, E& value) const { return ReadField(field, value); }
    // A nested object read by the record's Deserialize.
    template <AssetRecord R>
    bool Read(std::string_view field, R& value) const { return ReadField(field, value); }
    // A JSON array of any readable element type, asset pointers included; replaces the whole list.
    template <typename T>
    bool Read(std::string_view field, std::vector<T>& value) const { return ReadField(field, value); }
    // A reference to another asset: {"$ref": "path"} loads it through the registry (null stays
    // null). A missing, broken or differently typed target fails this asset.
    template <typename T>
        requires std::is_base_of_v<Asset, T>
    bool ReadRef(std::string_view field, T*& value) const { return ReadField(field, value); }

    // Logs "<file>: field '<field>' <problem>" as an Error and fails the load.
    void Fail(std::string_view field, std::string_view problem) const;
    // True once any field of this asset has failed (shared by nested readers).
    bool Failed() const { return *_failed; }
    // The asset file being read.
    const std::string& file() const { return _file; }
    // The JSON object being read (include <nlohmann/json.hpp> to look inside it).
    const nlohmann::json& object() const { return _object; }

private:
    AssetReader(const nlohmann::json& object, std::string file, std::string fieldPrefix, std::shared_ptr<bool> failed);

    template <typename T>
    bool ReadField(std::string_view field, T& value) const {
        const nlohmann::json* json = Find(field);
        if (json == nullptr) return false;
        std::string label = _prefix; // appended, not concatenated: GCC 12 warns falsely on prefix + field in release
        label.append(field);
        return Element(*json, value, label);
    }

    // The small view of the JSON document that the templates below use, so that this header does
    // not need the JSON library's.
    // The field's value; null when it is absent or JSON null.
    const nlohmann::json* Find(std::string_view field) const;
    static std::optional<std::int64_t> IntegerOf(const nlohmann::json& json);
    // The string's text, or null when the value is not a string.
    static const std::string* StringOf(const nlohmann::json& json);
    static bool IsObject(const nlohmann::json& json);
    static bool IsNull(const nlohmann::json& json);
    // The number of items of a list, or nullopt when the value is not a list.
    static std::optional<std::size_t> ListSize(const nlohmann::json& json);
    static const nlohmann::json& ListItem(const nlohmann::json& json, std::size_t index);

    bool Element(const nlohmann::json& json, int& value, const std::string& label) const;
    bool Element(const nlohmann::json& json, float& value, const std::string& label) const;
    bool Element(const nlohmann::json& json, bool& value, const std::string& label) const;
    bool Element(const nlohmann::json& json, std::string& value, const std::string& label) const;
    bool Element(const nlohmann::json& json, Vector2& value, const std::string& label) const;
    bool Element(const nlohmann::json& json, Vector3& value, const std::string& label) const;
    bool Element(const nlohmann::json& json, Color& value, const std::string& label) const;
    bool Element(const nlohmann::json& json, PrefabReference& value, const std::string& label) const;
    bool Element(const nlohmann::json& json, AssetReference& value, const std::string& label) const;

    template <typename E>
        requires std::is_enum_v<E>
    bool Element(const nlohmann::json& json, E& value, const std::string& label) const {
        if (const std::optional<std::int64_t> number = IntegerOf(json)) {
            value = static_cast<E>(static_cast<std::underlying_type_t<E>>(*number));
            return true;
        }
        if constexpr (NamedEnum<E>) {
            if (const std::string* name = StringOf(json)) {
                if (ParseEnumName(*name, value)) return true;
                FailAt(label, "names no member: \"" + *name + "\"");
                return false;
            }
            FailAt(label, "expects an enumeration value (int or name)");
        } else {
            FailAt(label, "expects an enumeration value (int)");
        }
        return false;
    }

    template <AssetRecord R>
    bool Element(const nlohmann::json& json, R& value, const std::string& label) const {
        if (!IsObject(json)) {
            FailAt(label, "expects an object");
            return false;
        }
        const bool before = *_failed;
        value.Deserialize(AssetReader(json, _file, label + ".", _failed));
        return *_failed == before;
    }

    template <typename T>
    bool Element(const nlohmann::json& json, std::vector<T>& value, const std::string& label) const {
        const std::optional<std::size_t> size = ListSize(json);
        if (!size) {
            FailAt(label, "expects a list");
            return false;
        }
        std::vector<T> items(*size);
        bool ok = true;
        for (std::size_t i = 0; i < *size; ++i) {
            const nlohmann::json& item = ListItem(json, i);
            if constexpr (std::is_pointer_v<T>) {
                if (IsNull(item)) continue;
            }
            ok = Element(item, items[i], label + "[" + std::to_string(i) + "]") && ok;
        }
        if (ok) value = std::move(items);
        return ok;
    }

    template <typename T>
        requires std::is_base_of_v<Asset, T>
    bool Element(const nlohmann::json& json, T*& value, const std::string& label) const {
        Asset* asset = ResolveRef(json, label);
        if (!asset) return false;
        T* typed = dynamic_cast<T*>(asset);
        if (!typed) {
            FailAt(label, "refers to '" + asset->path() + "', which is not of the expected type");
            return false;
        }
        value = typed;
        return true;
    }

    // Loads the asset of a {"$ref": path} value; null (failed, logged) when it cannot.
    Asset* ResolveRef(const nlohmann::json& json, const std::string& label) const;
    void FailAt(const std::string& label, std::string_view problem) const;

    const nlohmann::json& _object;
    std::string _file;
    std::string _prefix;
    std::shared_ptr<bool> _failed;
};

} // namespace engine
