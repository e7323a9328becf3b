#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The control a screen or pop-up selects for the keyboard and the remote.
class FirstControl {
public:
    // Selects, under `root`: the event system's first-selected object when it lies there (the
    // main control the screen chose), else the first selectable that takes input now. Answers
    // false only when `root` holds no selectable at all (so asking again is pointless).
    static bool Select(const engine::GameObject* root);
};

} // namespace game
