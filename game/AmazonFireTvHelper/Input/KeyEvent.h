/*
 * Plain integer constants, so a received key code can be compared without any platform header.
 */
#pragma once

namespace game {

// Key codes of the Android platform that television remotes send.
class KeyEvent {
public:
    // Android fixes these numbers, so they must not be renumbered; the directional pad runs from
    // 19 to 23, centre last.
    static constexpr int KEYCODE_DPAD_CENTER = 23;
    static constexpr int KEYCODE_DPAD_UP = 19;
    static constexpr int KEYCODE_DPAD_DOWN = 20;
    static constexpr int KEYCODE_DPAD_LEFT = 21;
    static constexpr int KEYCODE_DPAD_RIGHT = 22;
    static constexpr int KEYCODE_BUTTON_A = 96;
    static constexpr int KEYCODE_BACK = 4;
    static constexpr int KEYCODE_MENU = 82;
    static constexpr int KEYCODE_MEDIA_PLAY_PAUSE = 85;
    static constexpr int KEYCODE_MEDIA_REWIND = 89;
    static constexpr int KEYCODE_MEDIA_FAST_FORWARD = 90;
};

} // namespace game
