/*
 * Polls `condition` once a frame from a coroutine, testing it before the deadline, so a condition
 * that turns true just as time runs out still gives true.
 */
#include "engine/async/WaitUntil.h"

#include "engine/async/NextFrame.h"
#include "engine/core/Time.h"

namespace engine {

Task<bool> WaitUntil(std::function<bool()> condition, int timeoutMilliseconds) {
    const double deadline = Time::unscaledTime() + timeoutMilliseconds / 1000.0;
    while (!condition()) {
        if (Time::unscaledTime() >= deadline) co_return false;
        co_await NextFrame();
    }
    co_return true;
}

} // namespace engine
