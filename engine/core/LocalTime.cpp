/*
 * Gives the local time of day in seconds, from the override when one is set.
 */
#include "engine/core/LocalTime.h"

#include <chrono>
#include <ctime>

namespace engine {

double LocalTime::SecondsSinceMidnight() {
    if (_override) return *_override;
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    const double fraction =
        std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(whole)).count();
    // The fraction restores what whole seconds drop: 01:02:03.5 gives 3600 + 120 + 3 + 0.5 =
    // 3723.5.
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

} // namespace engine
