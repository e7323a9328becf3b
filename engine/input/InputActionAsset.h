#pragma once

#include "engine/assets/Asset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlScheme.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputDevice;

// An input-action set: action maps with their actions and bindings, and control schemes, read
// from its JSON description:
//   {"name": "InputSet",
//    "maps": [{"name": "GamePlay", "id": "...",
//              "actions": [{"name": "Move", "type": "Value", "id": "...", "expectedControlType": "Vector2",
//                           "processors": "", "interactions": "", "initialStateCheck": true}],
//              "bindings": [{"name": "", "id": "...", "path": "<Gamepad>/dpad", "interactions": "",
//                            "processors": "InvertVector2", "groups": "", "action": "Move",
//                            "isComposite": false, "isPartOfComposite": false}]}],
//    "controlSchemes": [{"name": "...", "bindingGroup": "...",
//                        "devices": [{"devicePath": "<Gamepad>", "isOptional": false, "isOR": false}]}]}
// As a configuration asset ("$type": "InputActionAsset") the same fields sit beside "$type".
// Destroying the set disables its maps.
class InputActionAsset : public Asset {
public:
    InputActionAsset() = default;
    ~InputActionAsset() override;

    // A set read from JSON text; null, with an Error naming `source` and the fault, when the text
    // is not a valid description.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view text, std::string_view source = "input actions");
    // Replaces the contents with a parsed description; false, with `error` set, when it is
    // invalid (the set is then empty).
    bool Load(const nlohmann::json& description, std::string& error);

    // The set's own name (its "name" field).
    const std::string& setName() const { return _setName; }
    const std::vector<InputActionMap*>& actionMaps() const { return _mapList; }
    // The map named (case-insensitive) or with this id, or null; `errorIfMissing` logs a miss.
    InputActionMap* FindActionMap(std::string_view nameOrId, bool errorIfMissing = false) const;
    // "Map/Action", an action name (first map that has it) or an action id; null when missing
    // (logged with `errorIfMissing`).
    InputAction* FindAction(std::string_view nameOrId, bool errorIfMissing = false) const;
    // Every action of every map, in order.
    std::vector<InputAction*> actions() const;
    // Every binding of every map, in order.
    std::vector<const InputBinding*> bindings() const;
    // True when the action belongs to one of this set's maps.
    bool Contains(const InputAction* action) const;
    // The first binding matching `mask` and the action it feeds; its index among that action's
    // bindings, or -1 (action null) when none matches.
    int FindBinding(const InputBinding& mask, InputAction*& action) const;

    const std::vector<InputControlScheme>& controlSchemes() const { return _controlSchemes; }
    // The index of the scheme named (case-insensitive), or -1.
    int FindControlSchemeIndex(std::string_view name) const;
    void AddControlScheme(InputControlScheme scheme) { _controlSchemes.push_back(std::move(scheme)); }
    // Removes the scheme named; false when there is none.
    bool RemoveControlScheme(std::string_view name);

    // Enables / disables every map.
    void Enable();
    void Disable();
    // True when every map is enabled (and there is at least one).
    bool enabled() const;

    // Only bindings matching the mask resolve to controls; none: every binding does.
    const std::optional<InputBinding>& bindingMask() const { return _bindingMask; }
    void SetBindingMask(std::optional<InputBinding> mask);
    // Only these devices are used; none: every added device.
    const std::optional<std::vector<InputDevice*>>& devices() const { return _devices; }
    void SetDevices(std::optional<std::vector<InputDevice*>> devices);

    void Deserialize(const AssetReader& reader) override;

private:
    void Clear();
    void ResolveAll();

    std::string _setName;
    std::vector<std::unique_ptr<InputActionMap>> _maps;
    std::vector<InputActionMap*> _mapList;
    std::vector<InputControlScheme> _controlSchemes;
    std::optional<InputBinding> _bindingMask;
    std::optional<std::vector<InputDevice*>> _devices;
};

} // namespace engine
