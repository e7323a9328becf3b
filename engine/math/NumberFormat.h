#pragma once

#include <string>
#include <string_view>

namespace engine {

// Numbers as text in the forms of the .NET numeric format strings, with the invariant culture
// ("." decimal point, "," group separator), so display texts read as the designers wrote them:
//   standard: "F2" (fixed), "N0" (fixed with groups), "D3" (integer, zero-padded), "P1" (percent,
//             "12.5 %"), "E2" (scientific), "G"/"" (shortest round-trip text), "G4" (significant digits);
//   custom:   "0.##", "#,0.00", "000", "0%", "'Lv'0", sections "0;(0);zero".
// Rounding: the number is first taken as the shortest decimal that reads back as the same value
// (so 1.005f is 1.005, 0.125 is 0.125), then cut to the requested digits with halves away from
// zero (2.5 -> "3", 0.125 -> "0.13" under "F2", -2.5 -> "-3"). A result that rounds to zero has
// no minus sign. NaN and infinities read "NaN", "Infinity", "-Infinity". An unknown standard
// letter is read as a custom format (as .NET does for letters it does not know).
class NumberFormat {
public:
    static std::string Format(double value, std::string_view format);
    // A float keeps its own shortest text (1.1f formats as 1.1, not 1.10000002384).
    static std::string Format(float value, std::string_view format);
    static std::string Format(long long value, std::string_view format);
    static std::string Format(int value, std::string_view format) { return Format(static_cast<long long>(value), format); }
};

} // namespace engine
