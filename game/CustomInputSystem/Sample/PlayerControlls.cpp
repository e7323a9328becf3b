#include "game/CustomInputSystem/Sample/PlayerControlls.h"

#include "engine/log/Log.h"

namespace game {

namespace {

// The action set "UIControlls", as in its asset file.
constexpr std::string_view DESCRIPTION = R"json({
    "name": "UIControlls",
    "maps": [
        {
            "name": "Player",
            "id": "dff24bb8-e888-493c-82c9-f59807e8b277",
            "actions": [
                {
                    "name": "Move",
                    "type": "Value",
                    "id": "85529117-b48f-4eed-8b17-d696ec6a9b93",
                    "expectedControlType": "Vector2",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": true
                },
                {
                    "name": "MoveBySwipe",
                    "type": "Value",
                    "id": "2a476f7b-2a26-4937-8404-31dc133dbee6",
                    "expectedControlType": "Vector2",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": true
                }
            ],
            "bindings": [
                {
                    "name": "",
                    "id": "ed12f839-7f1b-48d3-b792-8e1537d06a78",
                    "path": "<MobileVirtualDevice>/stick",
                    "interactions": "",
                    "processors": "InvertVector2",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "Keyboard",
                    "id": "764af438-8256-4a32-8350-625c494b10d8",
                    "path": "2DVector",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": true,
                    "isPartOfComposite": false
                },
                {
                    "name": "up",
                    "id": "af0beb41-60c2-4561-b892-cbec17fc95fa",
                    "path": "<Keyboard>/w",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "down",
                    "id": "4224220f-e834-467c-abbb-73c7ef0b651a",
                    "path": "<Keyboard>/s",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "left",
                    "id": "e828f6c3-90ee-40d7-a28a-857403962f23",
                    "path": "<Keyboard>/a",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "right",
                    "id": "e7267aa7-fda1-4308-a34c-555bff589a12",
                    "path": "<Keyboard>/d",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "TVPad",
                    "id": "45cf5670-4c38-47f4-9818-bd043c4b4b4a",
                    "path": "2DVector",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": true,
                    "isPartOfComposite": false
                },
                {
                    "name": "up",
                    "id": "77e4d234-8bb3-44b1-8e36-0c121e182514",
                    "path": "<Gamepad>/dpad/up",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "down",
                    "id": "c6524a45-6274-4bf7-b628-bca177d22220",
                    "path": "<Gamepad>/dpad/down",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "left",
                    "id": "464fe0cd-7e76-41fd-80cb-9e1d673b589e",
                    "path": "<Gamepad>/dpad/left",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "right",
                    "id": "c32b863f-348f-442d-ba0d-66e5733b4a76",
                    "path": "<Gamepad>/dpad/right",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "",
                    "id": "acbbc262-c33e-460b-95aa-8c55ace3492f",
                    "path": "<MobileVirtualDevice>/swipe",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "MoveBySwipe",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "01525744-2fce-4b41-bd54-90245036057c",
                    "path": "<MouseVirtualDevice>/swipe",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "MoveBySwipe",
                    "isComposite": false,
                    "isPartOfComposite": false
                }
            ]
        }
    ],
    "controlSchemes": []
})json";

const std::vector<engine::InputControlScheme> NO_SCHEMES;

} // namespace

std::string_view PlayerControlls::EmbeddedDescription() { return DESCRIPTION; }

std::unique_ptr<PlayerControlls> PlayerControlls::Create() { return Create(DESCRIPTION); }

std::unique_ptr<PlayerControlls> PlayerControlls::Create(std::string_view description) {
    std::unique_ptr<PlayerControlls> wrapper(new PlayerControlls());
    if (!wrapper->Build(description)) {
        engine::Log::Error("[PlayerControlls] The action set could not be built; see the error above");
        return nullptr;
    }
    return wrapper;
}

PlayerControlls::~PlayerControlls() { Dispose(); }

bool PlayerControlls::Build(std::string_view description) {
    _asset = engine::InputActionAsset::FromJson(description, "UIControlls");
    if (!_asset) return false;
    _player = _asset->FindActionMap("Player", true);
    if (!_player) return false;
    _playerMove = _player->FindAction("Move", true);
    if (!_playerMove) return false;
    _playerMoveBySwipe = _player->FindAction("MoveBySwipe", true);
    if (!_playerMoveBySwipe) return false;
    _playerCallbacks.SetEntries({{_playerMove, &IPlayerActions::OnMove}, {_playerMoveBySwipe, &IPlayerActions::OnMoveBySwipe}});
    return true;
}

void PlayerControlls::Dispose() {
    _playerCallbacks.Forget();
    _player = nullptr;
    _playerMove = nullptr;
    _playerMoveBySwipe = nullptr;
    _asset.reset();
}

std::optional<engine::InputBinding> PlayerControlls::bindingMask() const {
    return _asset ? _asset->bindingMask() : std::nullopt;
}

void PlayerControlls::SetBindingMask(std::optional<engine::InputBinding> mask) {
    if (_asset) _asset->SetBindingMask(std::move(mask));
}

std::optional<std::vector<engine::InputDevice*>> PlayerControlls::devices() const {
    return _asset ? _asset->devices() : std::nullopt;
}

void PlayerControlls::SetDevices(std::optional<std::vector<engine::InputDevice*>> devices) {
    if (_asset) _asset->SetDevices(std::move(devices));
}

const std::vector<engine::InputControlScheme>& PlayerControlls::controlSchemes() const {
    return _asset ? _asset->controlSchemes() : NO_SCHEMES;
}

bool PlayerControlls::Contains(const engine::InputAction* action) const { return _asset && _asset->Contains(action); }

std::vector<engine::InputAction*> PlayerControlls::actions() const {
    return _asset ? _asset->actions() : std::vector<engine::InputAction*>{};
}

void PlayerControlls::Enable() {
    if (_asset) _asset->Enable();
}

void PlayerControlls::Disable() {
    if (_asset) _asset->Disable();
}

std::vector<const engine::InputBinding*> PlayerControlls::bindings() const {
    return _asset ? _asset->bindings() : std::vector<const engine::InputBinding*>{};
}

engine::InputAction* PlayerControlls::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) const {
    return _asset ? _asset->FindAction(actionNameOrId, throwIfNotFound) : nullptr;
}

int PlayerControlls::FindBinding(const engine::InputBinding& bindingMask, engine::InputAction*& action) const {
    action = nullptr;
    return _asset ? _asset->FindBinding(bindingMask, action) : -1;
}

} // namespace game
