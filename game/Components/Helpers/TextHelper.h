#pragma once

#include <string>

namespace game {

// Display texts made from numbers.
class TextHelper {
public:
    // The English ordinal: "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "22nd",
    // "23rd", "101st", "111th"; "0th"; a negative number keeps its sign ("-1st").
    static std::string FormatSequenceNumber(int n);
    // "minutes:seconds" with two-digit seconds, both floored: 75.9 -> "1:15", 5 -> "0:05",
    // 600 -> "10:00". A negative (or not-a-number) time reads "0:00".
    static std::string FormatTime(float seconds);
};

} // namespace game
