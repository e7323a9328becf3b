/*
 * Hands each text and its error flag to one process-wide hook, built on first use; while the hook
 * is empty the text is dropped.
 */
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

namespace game {

namespace {
WexoGamesLoger::Hook& CurrentHook() {
    static WexoGamesLoger::Hook hook;
    return hook;
}
} // namespace

void WexoGamesLoger::DebugLog(std::string_view text) {
    if (CurrentHook()) CurrentHook()(false, text);
}

void WexoGamesLoger::DebugError(std::string_view text) {
    if (CurrentHook()) CurrentHook()(true, text);
}

void WexoGamesLoger::SetHook(Hook hook) { CurrentHook() = std::move(hook); }

} // namespace game
