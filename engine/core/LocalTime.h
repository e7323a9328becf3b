#pragma once

#include <optional>

namespace engine {

// The device's local time of day, for rules that count from the local midnight. A test fixes the
// time of day with SetOverride; the real clock is read otherwise.
class LocalTime {
public:
    // Seconds since 00:00 local time today, with the fraction; in [0, 86400).
    static double SecondsSinceMidnight();
    // Fixes the answer of SecondsSinceMidnight (tests); nullopt goes back to the device clock.
    static void SetOverride(std::optional<double> secondsSinceMidnight) { _override = secondsSinceMidnight; }

private:
    static inline std::optional<double> _override;
};

} // namespace engine
