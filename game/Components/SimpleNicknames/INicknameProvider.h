#pragma once

#include <string>

namespace game {

// Hands out names for bot snakes.
class INicknameProvider {
public:
    virtual ~INicknameProvider() = default;
    // A name; with `unique`, none repeats until every name has been handed out. Never empty: a
    // "Player" name with a number stands in while no names are available.
    virtual std::string GetNickname(bool unique) = 0;
};

} // namespace game
