#pragma once

#include <string>
#include <string_view>

namespace engine {

// One binding of an action map, as stored: a control path (or a composite's type, such as
// "2DVector"), the action it feeds, its processors and binding groups. Composite parts follow
// their composite. Used as a mask too: its non-empty fields are what a binding must match.
struct InputBinding {
    std::string name;         // a composite's label ("2D Vector") or a part's name ("up")
    std::string id;
    std::string path;         // "<Keyboard>/w", "*/{Submit}", "2DVector(mode=1)"
    std::string interactions;
    std::string processors;   // "InvertVector2"
    std::string groups;       // "Keyboard&Mouse;Gamepad"
    std::string action;       // the name of the action in the map
    bool isComposite = false;
    bool isPartOfComposite = false;

    // True when every non-empty field of `mask` matches (names case-insensitive; groups when the
    // binding carries one of the mask's groups).
    bool Matches(const InputBinding& mask) const;
    // True when `group` is one of this binding's ";"-separated groups (case-insensitive).
    bool HasGroup(std::string_view group) const;
    // A mask that matches the bindings of one group.
    static InputBinding MaskByGroup(std::string group);
};

} // namespace engine
