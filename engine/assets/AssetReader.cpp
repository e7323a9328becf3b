/*
 * Turns the fields of one JSON object into typed values, checking the shape of each before it is
 * assigned. A Read looks its field up with Find, builds a label from prefix and field name, and
 * passes both to the Element overload for the value's type. On a mismatch the overloads here call
 * FailAt, which logs and sets a flag shared with nested readers, and leave the value as it was.
 * Reading can go on after a failure, so one load may report several broken fields; the registry
 * tests Failed once Deserialize has returned.
 */
#include "engine/assets/AssetReader.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Reads the named number component of a vector object when present.
bool Component(const nlohmann::json& json, const char* name, float& value) {
    // An absent component counts as success and keeps the old value, but a null one fails: {"x":
    // null} is not a number, although a whole field that is null counts as absent.
    auto it = json.find(name);
    if (it == json.end()) return true;
    if (!it->is_number()) return false;
    value = it->get<float>();
    return true;
}

// The string under `key` of an object like {"$ref": "x"}, or null when it is not that shape.
const std::string* TaggedString(const nlohmann::json& json, const char* key) {
    // The tag must be the only member, so {"$ref": "a", "x": 1} is refused. The returned pointer
    // leads into the document and is good only while that lives.
    if (!json.is_object() || json.size() != 1) return nullptr;
    auto it = json.find(key);
    if (it == json.end() || !it->is_string()) return nullptr;
    return &it->get_ref<const std::string&>();
}

} // namespace

// Starts a fresh failure flag for a whole asset; nested records go through the other constructor
// with their parent's flag, so a failure deep inside fails the asset.
AssetReader::AssetReader(const nlohmann::json& object, std::string file, std::string fieldPrefix)
    : AssetReader(object, std::move(file), std::move(fieldPrefix), std::make_shared<bool>(false)) {}

// Keeps a reference to `object`, not a copy, so the document must outlive the reader. A nested
// prefix arrives with its dot, as in "spawn.".
AssetReader::AssetReader(const nlohmann::json& object, std::string file, std::string fieldPrefix,
                         std::shared_ptr<bool> failed)
    : _object(object), _file(std::move(file)), _prefix(std::move(fieldPrefix)), _failed(std::move(failed)) {
    if (!_object.is_object()) FailAt(_prefix.empty() ? "(root)" : _prefix, "expects an object");
}

// Treats JSON null as absent, which is why Read leaves a default in place for both.
const nlohmann::json* AssetReader::Find(std::string_view field) const {
    if (!_object.is_object()) return nullptr;
    auto it = _object.find(field);
    if (it == _object.end() || it->is_null()) return nullptr;
    return &*it;
}

// Only numbers written as integers pass: 2 does, 2.0 does not.
std::optional<std::int64_t> AssetReader::IntegerOf(const nlohmann::json& json) {
    if (!json.is_number_integer()) return std::nullopt;
    return json.get<std::int64_t>();
}

const std::string* AssetReader::StringOf(const nlohmann::json& json) {
    return json.is_string() ? &json.get_ref<const std::string&>() : nullptr;
}

bool AssetReader::IsObject(const nlohmann::json& json) { return json.is_object(); }

bool AssetReader::IsNull(const nlohmann::json& json) { return json.is_null(); }

std::optional<std::size_t> AssetReader::ListSize(const nlohmann::json& json) {
    if (!json.is_array()) return std::nullopt;
    return json.size();
}

// Does no bounds check; the index must be below what ListSize gave for the same value.
const nlohmann::json& AssetReader::ListItem(const nlohmann::json& json, std::size_t index) { return json[index]; }

bool AssetReader::Has(std::string_view field) const {
    // The order matters: at() throws on a missing key, so contains() has to come first.
    return _object.is_object() && _object.contains(field) && !_object.at(std::string(field)).is_null();
}

// Takes a bare field name and adds the prefix: "speed" under "spawn." is reported as
// "spawn.speed". FailAt expects a label that is already complete.
void AssetReader::Fail(std::string_view field, std::string_view problem) const {
    FailAt(_prefix + std::string(field), problem);
}

void AssetReader::FailAt(const std::string& label, std::string_view problem) const {
    *_failed = true;
    Log::Error("[AssetReader] {}: field '{}' {}", _file, label, problem);
}

bool AssetReader::Element(const nlohmann::json& json, int& value, const std::string& label) const {
    if (!json.is_number_integer()) {
        FailAt(label, "expects an integer");
        return false;
    }
    value = json.get<int>();
    return true;
}

// Whole numbers are accepted too, so 2 reads as 2.0f.
bool AssetReader::Element(const nlohmann::json& json, float& value, const std::string& label) const {
    if (!json.is_number()) {
        FailAt(label, "expects a number");
        return false;
    }
    value = json.get<float>();
    return true;
}

bool AssetReader::Element(const nlohmann::json& json, bool& value, const std::string& label) const {
    if (!json.is_boolean()) {
        FailAt(label, "expects true or false");
        return false;
    }
    value = json.get<bool>();
    return true;
}

bool AssetReader::Element(const nlohmann::json& json, std::string& value, const std::string& label) const {
    if (!json.is_string()) {
        FailAt(label, "expects a string");
        return false;
    }
    value = json.get<std::string>();
    return true;
}

bool AssetReader::Element(const nlohmann::json& json, Vector2& value, const std::string& label) const {
    // Works on a copy so that a bad component cannot leave a half-changed vector. From (1, 2),
    // {"x": 5} gives (5, 2), while {"x": 5, "y": "a"} fails and leaves (1, 2).
    Vector2 read = value;
    if (!json.is_object() || !Component(json, "x", read.x) || !Component(json, "y", read.y)) {
        FailAt(label, "expects a vector {\"x\": number, \"y\": number}");
        return false;
    }
    value = read;
    return true;
}

bool AssetReader::Element(const nlohmann::json& json, Vector3& value, const std::string& label) const {
    Vector3 read = value;
    if (!json.is_object() || !Component(json, "x", read.x) || !Component(json, "y", read.y) ||
        !Component(json, "z", read.z)) {
        FailAt(label, "expects a vector {\"x\": number, \"y\": number, \"z\": number}");
        return false;
    }
    value = read;
    return true;
}

bool AssetReader::Element(const nlohmann::json& json, Color& value, const std::string& label) const {
    // Same copy-then-commit as the vectors: {"a": 0.5} changes alpha alone, and an empty object
    // succeeds without changing anything.
    Color read = value;
    if (!json.is_object() || !Component(json, "r", read.r) || !Component(json, "g", read.g) || !Component(json, "b", read.b) ||
        !Component(json, "a", read.a)) {
        FailAt(label, "expects a colour {\"r\": number, \"g\": number, \"b\": number, \"a\": number}");
        return false;
    }
    value = read;
    return true;
}

bool AssetReader::Element(const nlohmann::json& json, PrefabReference& value, const std::string& label) const {
    const std::string* name = TaggedString(json, "$prefab");
    if (!name) {
        FailAt(label, "expects a prefab reference {\"$prefab\": \"name\"}");
        return false;
    }
    value.name = *name;
    return true;
}

bool AssetReader::Element(const nlohmann::json& json, AssetReference& value, const std::string& label) const {
    // A plain string is taken as the key unchecked; even an empty one succeeds, and IsSet is then
    // false.
    if (json.is_string()) {
        value.key = json.get<std::string>();
        return true;
    }
    const std::string* key = TaggedString(json, "$ref");
    if (!key) key = TaggedString(json, "$prefab");
    if (!key) {
        FailAt(label, "expects a reference {\"$ref\": \"path\"} or {\"$prefab\": \"name\"}");
        return false;
    }
    value.key = *key;
    return true;
}

// The target is read by its own reader with its own flag, so its failure reaches this asset only
// through the FailAt below. Null never arrives here, as Find and the list reader deal with it
// first. The registry keeps ownership of the result.
Asset* AssetReader::ResolveRef(const nlohmann::json& json, const std::string& label) const {
    const std::string* path = TaggedString(json, "$ref");
    if (!path) {
        FailAt(label, "expects an asset reference {\"$ref\": \"path\"}");
        return nullptr;
    }
    Asset* asset = AssetRegistry::Load(*path);
    if (!asset) FailAt(label, "refers to '" + *path + "', which could not be loaded");
    return asset;
}

} // namespace engine
