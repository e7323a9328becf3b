/*
 * Builds a set of input maps from a JSON description, then answers lookups and switches the maps
 * as a group. JSON text and asset deserialization both end in Load, which writes straight into the
 * members and empties the set again on a fault. _maps owns the maps, while _mapList holds raw
 * pointers to them in the same order and serves the lookups. The binding mask and device list are
 * kept here, and each map reads them through its _asset pointer when it resolves bindings, so a
 * setter stores the new value first and then has the maps resolve again.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/JsonText.h"
#include "engine/input/InputParameters.h"
#include "engine/log/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

namespace {

using nlohmann::json;

// Reads an optional field of one JSON type; false (with `error`) when present with another type.
template <typename T>
bool Field(const json& object, const char* field, T& value, const std::string& where, std::string& error) {
    auto it = object.find(field);
    // A missing field and an explicit null both count as absent: `value` keeps the default the
    // caller gave it.
    if (it == object.end() || it->is_null()) return true;
    try {
        // get throws on a type mismatch, such as a number where a string is wanted; the catch
        // turns that into an error text that names the place.
        value = it->get<T>();
        return true;
    } catch (const json::exception&) {
        error = where + ": field '" + field + "' has the wrong type";
        return false;
    }
}

// Leaves `type` untouched when the text is unknown, so the caller must look at the result.
bool ParseActionType(const std::string& text, InputActionType& type) {
    if (InputParameters::NameEquals(text, "Value")) type = InputActionType::Value;
    else if (InputParameters::NameEquals(text, "Button")) type = InputActionType::Button;
    else if (InputParameters::NameEquals(text, "PassThrough")) type = InputActionType::PassThrough;
    else return false;
    return true;
}

std::string_view StripBraces(std::string_view id) {
    // "{ab}" gives "ab". The size test comes first because front() and back() are undefined on an
    // empty view. The result is a view into the argument's characters, not a copy.
    if (id.size() >= 2 && id.front() == '{' && id.back() == '}') return id.substr(1, id.size() - 2);
    return id;
}

} // namespace

InputActionAsset::~InputActionAsset() { Clear(); }

// Empties what Load fills. The binding mask and device list stay, so they apply to the next
// contents as well.
void InputActionAsset::Clear() {
    // Disabling can fire Canceled callbacks, so the maps are disabled while they all still exist
    // and can be found through the set.
    for (auto& map : _maps) map->Disable();
    _maps.clear();
    _mapList.clear();
    _controlSchemes.clear();
    _setName.clear();
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text, std::string_view source) {
    json description = JsonText::Parse(text);
    if (description.is_discarded()) {
        Log::Error("[InputActionAsset] {}: the text is not valid JSON", source);
        return nullptr;
    }
    auto asset = std::make_unique<InputActionAsset>();
    std::string error;
    if (!asset->Load(description, error)) {
        Log::Error("[InputActionAsset] {}: {}", source, error);
        return nullptr;
    }
    return asset;
}

void InputActionAsset::Deserialize(const AssetReader& reader) {
    Asset::Deserialize(reader);
    std::string error;
    // A fault is reported against "maps" whichever field caused it; the error text carries the
    // exact place.
    if (!Load(reader.object(), error)) reader.Fail("maps", error);
}

// Old contents are dropped before anything is checked, so a failed load does not bring them back.
// Within a map, actions are read before bindings because AddBinding looks up the action a binding
// names.
bool InputActionAsset::Load(const json& description, std::string& error) {
    Clear();
    const auto fail = [&] {
        Clear();
        return false;
    };
    if (!description.is_object()) {
        error = "the description is not a JSON object";
        return false;
    }
    if (!Field(description, "name", _setName, "the set", error)) return fail();
    auto maps = description.find("maps");
    // The list is required but may be empty; a set without maps loads successfully.
    if (maps == description.end() || !maps->is_array()) {
        error = "the description has no list 'maps'";
        return fail();
    }
    for (std::size_t m = 0; m < maps->size(); ++m) {
        const json& mapJson = (*maps)[m];
        const std::string where = fmt::format("maps[{}]", m);
        if (!mapJson.is_object()) {
            error = where + " is not an object";
            return fail();
        }
        std::string name;
        std::string id;
        if (!Field(mapJson, "name", name, where, error) || !Field(mapJson, "id", id, where, error)) return fail();
        if (name.empty()) {
            error = where + " has no name";
            return fail();
        }
        // Sees only the maps added so far. The lookup compares ids too, so a name equal to an
        // earlier map's id is refused as well.
        if (FindActionMap(name)) {
            error = fmt::format("two maps are named '{}'", name);
            return fail();
        }
        auto map = std::make_unique<InputActionMap>(name, id);
        // Gives the map its way to the set's binding mask and device list, which it consults in
        // ResolveBindings and IncludesBinding.
        map->_asset = this;
        const json empty = json::array();
        // A missing list reads as an empty one. An explicit null does not: it is present but no
        // array, so the check below refuses it.
        const json& actions = mapJson.contains("actions") ? mapJson["actions"] : empty;
        const json& bindings = mapJson.contains("bindings") ? mapJson["bindings"] : empty;
        if (!actions.is_array() || !bindings.is_array()) {
            error = where + ": 'actions' and 'bindings' must be lists";
            return fail();
        }
        for (std::size_t a = 0; a < actions.size(); ++a) {
            const json& actionJson = actions[a];
            const std::string at = fmt::format("{}.actions[{}]", where, a);
            std::string actionName;
            // An action without a "type" field is a Value action.
            std::string typeText = "Value";
            std::string actionId;
            std::string expected;
            std::string processors;
            std::string interactions;
            bool initialStateCheck = false;
            if (!actionJson.is_object() || !Field(actionJson, "name", actionName, at, error) ||
                !Field(actionJson, "type", typeText, at, error) || !Field(actionJson, "id", actionId, at, error) ||
                !Field(actionJson, "expectedControlType", expected, at, error) ||
                !Field(actionJson, "processors", processors, at, error) ||
                !Field(actionJson, "interactions", interactions, at, error) ||
                !Field(actionJson, "initialStateCheck", initialStateCheck, at, error)) {
                // Field fills `error` when it fails, so an empty text here means the is_object
                // test was the one that stopped the chain.
                if (error.empty()) error = at + " is not an object";
                return fail();
            }
            InputActionType type = InputActionType::Value;
            if (!ParseActionType(typeText, type)) {
                error = at + ": unknown action type '" + typeText + "'";
                return fail();
            }
            // Returns null when an earlier action of this map already answers to the name. The map
            // is still held by the local pointer, so a failure from here on destroys it along with
            // its actions.
            InputAction* action = map->AddAction(actionName, type, expected, actionId);
            if (!action || actionName.empty()) {
                error = at + ": the action has no name or its name is taken";
                return fail();
            }
            std::string processorError;
            if (!action->SetProcessors(processors, processorError)) {
                error = at + ": " + processorError;
                return fail();
            }
            action->SetInteractions(interactions);
            action->SetInitialStateCheck(initialStateCheck);
        }
        // Order matters: a part of a composite attaches to the composite listed before it, so
        // bindings are added just as the JSON lists them.
        for (std::size_t b = 0; b < bindings.size(); ++b) {
            const json& bindingJson = bindings[b];
            const std::string at = fmt::format("{}.bindings[{}]", where, b);
            InputBinding binding;
            if (!bindingJson.is_object() || !Field(bindingJson, "name", binding.name, at, error) ||
                !Field(bindingJson, "id", binding.id, at, error) || !Field(bindingJson, "path", binding.path, at, error) ||
                !Field(bindingJson, "interactions", binding.interactions, at, error) ||
                !Field(bindingJson, "processors", binding.processors, at, error) ||
                !Field(bindingJson, "groups", binding.groups, at, error) ||
                !Field(bindingJson, "action", binding.action, at, error) ||
                !Field(bindingJson, "isComposite", binding.isComposite, at, error) ||
                !Field(bindingJson, "isPartOfComposite", binding.isPartOfComposite, at, error)) {
                if (error.empty()) error = at + " is not an object";
                return fail();
            }
            if (!map->AddBinding(binding)) {
                error = at + " (" + binding.path + ") is not a valid binding (see the log line above)";
                return fail();
            }
        }
        // The raw pointer has to be taken before the move, which leaves `map` null.
        _mapList.push_back(map.get());
        _maps.push_back(std::move(map));
    }
    auto schemes = description.find("controlSchemes");
    // Schemes are optional, and null counts as absent; any other value that is not a list fails
    // the load.
    if (schemes != description.end() && !schemes->is_null()) {
        if (!schemes->is_array()) {
            error = "'controlSchemes' must be a list";
            return fail();
        }
        for (std::size_t s = 0; s < schemes->size(); ++s) {
            const json& schemeJson = (*schemes)[s];
            const std::string at = fmt::format("controlSchemes[{}]", s);
            InputControlScheme scheme;
            if (!schemeJson.is_object() || !Field(schemeJson, "name", scheme.name, at, error) ||
                !Field(schemeJson, "bindingGroup", scheme.bindingGroup, at, error)) {
                if (error.empty()) error = at + " is not an object";
                return fail();
            }
            auto devices = schemeJson.find("devices");
            // A scheme without a "devices" list simply gets no device requirements.
            if (devices != schemeJson.end() && devices->is_array()) {
                for (const json& deviceJson : *devices) {
                    InputControlScheme::DeviceRequirement requirement;
                    if (!deviceJson.is_object() || !Field(deviceJson, "devicePath", requirement.controlPath, at, error) ||
                        !Field(deviceJson, "isOptional", requirement.isOptional, at, error) ||
                        !Field(deviceJson, "isOR", requirement.isOR, at, error)) {
                        if (error.empty()) error = at + ": a device is not an object";
                        return fail();
                    }
                    scheme.deviceRequirements.push_back(std::move(requirement));
                }
            }
            _controlSchemes.push_back(std::move(scheme));
        }
    }
    return true;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool errorIfMissing) const {
    const std::string_view id = StripBraces(nameOrId);
    for (InputActionMap* map : _mapList) {
        // The name is compared with the text as given, the id with its braces stripped. Maps
        // without an id are kept out of the id test, or an empty text or "{}" would match them.
        if (InputParameters::NameEquals(map->name(), nameOrId) || (!map->id().empty() && map->id() == id)) return map;
    }
    if (errorIfMissing) Log::Error("[InputActionAsset] Cannot find action map '{}' in '{}'", nameOrId, _setName);
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool errorIfMissing) const {
    // "GamePlay/Move" splits at the first slash into map "GamePlay" and action "Move". Text with a
    // slash is not tried as a plain action name when the map or its action is missing.
    const std::size_t slash = nameOrId.find('/');
    if (slash != std::string_view::npos) {
        // The inner lookups are called without errorIfMissing, so a miss is logged once, with the
        // full text.
        if (InputActionMap* map = FindActionMap(nameOrId.substr(0, slash))) {
            if (InputAction* action = map->FindAction(nameOrId.substr(slash + 1))) return action;
        }
    } else {
        for (InputActionMap* map : _mapList) {
            if (InputAction* action = map->FindAction(nameOrId)) return action;
        }
    }
    if (errorIfMissing) Log::Error("[InputActionAsset] Cannot find action '{}' in '{}'", nameOrId, _setName);
    return nullptr;
}

std::vector<InputAction*> InputActionAsset::actions() const {
    std::vector<InputAction*> all;
    for (InputActionMap* map : _mapList) all.insert(all.end(), map->actions().begin(), map->actions().end());
    return all;
}

std::vector<const InputBinding*> InputActionAsset::bindings() const {
    std::vector<const InputBinding*> all;
    for (InputActionMap* map : _mapList) {
        // Collects addresses rather than copies, so the result must not be used after the set is
        // reloaded or its maps change their bindings.
        for (const InputBinding& binding : map->bindings()) all.push_back(&binding);
    }
    return all;
}

bool InputActionAsset::Contains(const InputAction* action) const {
    // Compares the address of the owning map, so an action from a map of the same name in another
    // set does not count.
    return action && std::find(_mapList.begin(), _mapList.end(), &action->actionMap()) != _mapList.end();
}

int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
    action = nullptr;
    for (InputActionMap* map : _mapList) {
        for (InputAction* candidate : map->actions()) {
            // The index counts within this action's own bindings, not the map's list: a match on
            // its second binding returns 1.
            const std::vector<const InputBinding*> own = candidate->bindings();
            for (std::size_t i = 0; i < own.size(); ++i) {
                if (own[i]->Matches(mask)) {
                    action = candidate;
                    return static_cast<int>(i);
                }
            }
        }
    }
    return -1;
}

int InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
    // Load does not refuse schemes of the same name; the first one is found, and
    // RemoveControlScheme takes out that one alone.
    for (std::size_t i = 0; i < _controlSchemes.size(); ++i) {
        if (InputParameters::NameEquals(_controlSchemes[i].name, name)) return static_cast<int>(i);
    }
    return -1;
}

bool InputActionAsset::RemoveControlScheme(std::string_view name) {
    const int index = FindControlSchemeIndex(name);
    if (index < 0) return false;
    _controlSchemes.erase(_controlSchemes.begin() + index);
    return true;
}

void InputActionAsset::Enable() {
    for (InputActionMap* map : _mapList) map->Enable();
}

void InputActionAsset::Disable() {
    for (InputActionMap* map : _mapList) map->Disable();
}

bool InputActionAsset::enabled() const {
    // all_of is true for an empty range, hence the separate test for a set without maps.
    return !_mapList.empty() && std::all_of(_mapList.begin(), _mapList.end(), [](InputActionMap* map) { return map->enabled(); });
}

void InputActionAsset::SetBindingMask(std::optional<InputBinding> mask) {
    _bindingMask = std::move(mask);
    ResolveAll();
}

void InputActionAsset::SetDevices(std::optional<std::vector<InputDevice*>> devices) {
    // An empty list differs from none: it leaves the maps no device at all, so their bindings
    // resolve to no controls.
    _devices = std::move(devices);
    ResolveAll();
}

void InputActionAsset::ResolveAll() {
    // Maps that are disabled return at once and pick up the mask and devices when they are next
    // enabled.
    for (InputActionMap* map : _mapList) map->ResolveBindings();
}

} // namespace engine
