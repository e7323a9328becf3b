/*
 * Builds English ordinals and minute:second texts from numbers, without keeping state.
 */
#include "game/Components/Helpers/TextHelper.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace game {

std::string TextHelper::FormatSequenceNumber(int n) {
    // Widened before taking the absolute value, because the magnitude of the smallest int does not
    // fit in an int.
    const long long magnitude = std::llabs(static_cast<long long>(n));
    const long long lastTwo = magnitude % 100;
    const char* suffix = "th";
    // 11 to 13 keep "th" in every hundred: 112 leaves 12 and stays "112th", while 122 leaves 22
    // and becomes "122nd".
    if (lastTwo < 11 || lastTwo > 13) {
        switch (magnitude % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    return fmt::format("{0}{1}", n, suffix);
}

std::string TextHelper::FormatTime(float seconds) {
    if (!(seconds > 0.0f)) return "0:00"; // negative, zero or not a number
    const double total = static_cast<double>(seconds);
    const long long minutes = static_cast<long long>(std::floor(total / 60.0));
    // For 125.5 seconds the minutes are 2 and the remainder 5.5 is floored to 5, giving "2:05".
    const long long rest = static_cast<long long>(std::floor(std::fmod(total, 60.0)));
    return fmt::format("{0}:{1:02}", minutes, rest);
}

} // namespace game
