/*
 * Holds the JSON text of one action set and builds wrappers from it. The text describes a single
 * map, "Player", with two Vector2 actions: Move, bound to a virtual stick, four keyboard keys and
 * four d-pad buttons, and MoveBySwipe, bound to the swipe controls of two virtual devices. Create
 * without arguments passes this text to the other Create, which constructs a wrapper and hands the
 * description to the Build inherited from the base class. The map and action names in the text
 * have to match those declared in the header, because the typed accessors reach the actions
 * through that declaration.
 */
#include "game/CustomInputSystem/Sample/PlayerControlls.h"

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

} // namespace

// The view refers to a constant with static storage, so it stays valid for the whole run and may
// be kept without a copy. A caller can edit a copy of the text, for instance to put another key in
// place of <Keyboard>/w, and pass it to Create(description), as long as the map and action names
// stay. Each "2DVector" composite entry is directly followed by its up, down, left and right
// parts, and an edit should keep them together. Only the virtual stick's binding carries the
// InvertVector2 processor; the keys and the d-pad have none.
std::string_view PlayerControlls::EmbeddedDescription() { return DESCRIPTION; }

// Delegates to the overload below, so both ways of building share one path and one failure rule.
// Each call makes a new wrapper with a set of its own; GameController, for example, holds one for
// itself.
std::unique_ptr<PlayerControlls> PlayerControlls::Create() { return Create(DESCRIPTION); }

// The result is either a complete wrapper or null, so callers test only the pointer and may then
// use Player().Move() and Player().MoveBySwipe() directly, as GameController does.
std::unique_ptr<PlayerControlls> PlayerControlls::Create(std::string_view description) {
    // The constructor is private and out of reach for std::make_unique, so the object is made with
    // new and owned by the unique_ptr in the same statement. Construction also runs the
    // initializer of _player, which passes the wrapper to the map, so the map's declaration is in
    // place before Build runs.
    std::unique_ptr<PlayerControlls> wrapper(new PlayerControlls());
    // On failure the local pointer destroys the wrapper as the function returns, and the caller
    // has nothing to clean up. A description that has the map "Player" but no MoveBySwipe, for
    // example, ends here with null.
    if (!wrapper->Build(description)) return nullptr;
    // Ownership moves to the caller, and the set lives as long as the returned pointer, so actions
    // taken from Player() must not be used after it. Enabling is left to the caller;
    // GameController does it in OnEnable.
    return wrapper;
}

} // namespace game
