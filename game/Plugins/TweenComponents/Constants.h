#pragma once

namespace game {

// Display constants of the tween components' editing views.
struct Constants {
    static constexpr const char* InfinitySymbol = "∞";
    static constexpr int LabelWidth = 60;
};

} // namespace game
