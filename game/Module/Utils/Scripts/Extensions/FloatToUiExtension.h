#pragma once

#include <string>

namespace game {

// The short number format of every price, reward and balance label.
class FloatToUiExtension {
public:
    static constexpr float THOUSAND = 1000.0f;
    // The suffix of each division by a thousand, the last being the largest.
    static constexpr const char* SUFFIXES[] = {"K", "M", "B", "T"};

    // From 1000 on: divided by 1000 while it is 1000 or more, at most two decimals, then "K", "M",
    // "B" or "T" (999999 reads "1000K": the suffix is chosen before rounding). Below 1000 (negative
    // numbers too): one decimal between 0 and 1 exclusive ("0.5", "0.0"), none otherwise. Halves
    // round away from zero; the decimal point is ".". 1e15 and more log an error and stay in
    // trillions ("1000T").
    static std::string ToUiFormat(float value);
    // `format` with each "{0}" replaced by ToUiFormat(value) ("x{0}" and 1500 read "x1.5K"). A
    // format fmt cannot read logs an error and answers the number alone.
    static std::string ToUiFormat(int value, const std::string& format);
};

} // namespace game
