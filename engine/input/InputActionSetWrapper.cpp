/*
 * Builds an action asset from a JSON description and hands out pointers to the maps and actions
 * inside it. Each MapBase adds itself to the wrapper's list when constructed; Build parses the
 * text and binds the maps in that order, and Dispose releases them before destroying the asset
 * they point into. The remaining methods forward to the asset and give an empty, null, false or -1
 * result, or do nothing, when there is none.
 */
#include "engine/input/InputActionSetWrapper.h"

#include "engine/log/Log.h"

namespace engine {

namespace {

// controlSchemes() returns a reference, so the empty answer needs an object that outlives the
// call.
const std::vector<InputControlScheme> NO_SCHEMES;

} // namespace

// The names are kept as views, so the text behind them must outlive the map; string literals do.
InputActionSetWrapper::MapBase::MapBase(InputActionSetWrapper& owner, std::string_view name,
                                        std::vector<std::string_view> actionNames)
    : _name(name), _actionNames(std::move(actionNames)) {
    // Storing the address works because a MapBase cannot be copied, and the wrapper's base part,
    // with _maps, exists before a derived class's members are built.
    owner._maps.push_back(this);
}

bool InputActionSetWrapper::MapBase::Bind(const InputActionAsset& asset) {
    _map = asset.FindActionMap(_name, true);
    if (!_map) return false;
    _actions.clear();
    for (std::string_view actionName : _actionNames) {
        InputAction* found = _map->FindAction(actionName, true);
        if (!found) return false;
        // Found actions keep the order of _actionNames, which makes action(index) line up with the
        // indices the accessors use.
        _actions.push_back(found);
    }
    // Runs only once every action is found, because Map::OnBound reads them back through action(i)
    // to pair them with its methods.
    OnBound();
    return true;
}

void InputActionSetWrapper::MapBase::Release() {
    // Comes first so the registrations are dropped while the actions are still there.
    OnReleased();
    _map = nullptr;
    _actions.clear();
}

bool InputActionSetWrapper::Build(std::string_view description) {
    _asset = InputActionAsset::FromJson(description, _assetName);
    bool built = _asset != nullptr;
    for (MapBase* map : _maps) {
        // The first failure ends the binding; later maps are not tried.
        if (!built) break;
        built = map->Bind(*_asset);
    }
    if (!built) Log::Error("[{}] The action set could not be built; see the error above", _className);
    return built;
}

void InputActionSetWrapper::Dispose() {
    // Maps hold raw pointers into the asset, so all of them let go before the reset.
    for (MapBase* map : _maps) map->Release();
    _asset.reset();
}

std::optional<InputBinding> InputActionSetWrapper::bindingMask() const {
    return _asset ? _asset->bindingMask() : std::nullopt;
}

void InputActionSetWrapper::SetBindingMask(std::optional<InputBinding> mask) {
    if (_asset) _asset->SetBindingMask(std::move(mask));
}

std::optional<std::vector<InputDevice*>> InputActionSetWrapper::devices() const {
    return _asset ? _asset->devices() : std::nullopt;
}

void InputActionSetWrapper::SetDevices(std::optional<std::vector<InputDevice*>> devices) {
    if (_asset) _asset->SetDevices(std::move(devices));
}

const std::vector<InputControlScheme>& InputActionSetWrapper::controlSchemes() const {
    return _asset ? _asset->controlSchemes() : NO_SCHEMES;
}

bool InputActionSetWrapper::Contains(const InputAction* action) const { return _asset && _asset->Contains(action); }

std::vector<InputAction*> InputActionSetWrapper::actions() const {
    return _asset ? _asset->actions() : std::vector<InputAction*>{};
}

void InputActionSetWrapper::Enable() {
    if (_asset) _asset->Enable();
}

void InputActionSetWrapper::Disable() {
    if (_asset) _asset->Disable();
}

std::vector<const InputBinding*> InputActionSetWrapper::bindings() const {
    return _asset ? _asset->bindings() : std::vector<const InputBinding*>{};
}

InputAction* InputActionSetWrapper::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) const {
    return _asset ? _asset->FindAction(actionNameOrId, throwIfNotFound) : nullptr;
}

int InputActionSetWrapper::FindBinding(const InputBinding& bindingMask, InputAction*& action) const {
    // Cleared up front so the caller sees null, not a stale pointer, when there is no asset.
    action = nullptr;
    return _asset ? _asset->FindBinding(bindingMask, action) : -1;
}

const InputControlScheme* InputActionSetWrapper::CachedScheme(std::string_view name, int& cachedIndex) const {
    if (!_asset) return nullptr;
    // The index belongs to the caller and is reused on later calls; while it is still -1, the
    // lookup runs again.
    if (cachedIndex == -1) cachedIndex = _asset->FindControlSchemeIndex(name);
    const std::vector<InputControlScheme>& schemes = _asset->controlSchemes();
    // With two schemes, indices 0 and 1 pass, while -1 and 2 give null.
    if (cachedIndex < 0 || cachedIndex >= static_cast<int>(schemes.size())) return nullptr;
    return &schemes[static_cast<std::size_t>(cachedIndex)];
}

} // namespace engine
