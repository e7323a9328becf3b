/*
 * Drives the preview snake through two lists, one of skin listeners and one of path animations,
 * filled by the stage builder. InitializeSnakeSkinListeners prepares the listeners, and SetState
 * shows and runs the snake or stops and hides it. Entries whose object no longer exists are
 * skipped.
 */
#include "game/Scripts/Core/Shop/SnakeShopPreviewConductor.h"

#include "game/Scripts/Core/Gameplay/Skins/SnakeSkinListener.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/PathAnimation.h"

namespace game {

void SnakeShopPreviewConductor::InitializeSnakeSkinListeners() {
    // Starting at 2 shifts the pattern: with a frequency of 3, the parts at positions 1, 4 and 7
    // are random and the head is not.
    int counter = 2;
    for (const auto& entry : snakeSkinListeners) {
        SnakeSkinListener* listener = entry.Get();
        // A frequency of 0 turns random parts off and also keeps the remainder from dividing by
        // zero.
        const bool random = randomPartFrequency != 0 && counter % randomPartFrequency == 0;
        // Counted before the null check, so a missing part does not move the pattern for those
        // behind it.
        ++counter;
        if (!listener) continue;
        // Both options are set before Initialize, so they are in place when it runs.
        listener->SetRandomPart(random);
        listener->SetLoadLatestQueued(true);
        listener->Initialize(true);
    }
    engine::Log::Info("[SnakeShopPreviewConductor] Initialized {0} snake skin listeners", snakeSkinListeners.size());
}

void SnakeShopPreviewConductor::SetState(bool enabled) {
    if (enabled) {
        for (const auto& listener : snakeSkinListeners) {
            if (SnakeSkinListener* live = listener.Get()) live->gameObject()->SetActive(true);
        }
        for (const auto& animation : snakeAnimates) {
            if (engine::PathAnimation* live = animation.Get()) live->Play();
        }
        return;
    }
    // The reverse of enabling: the animations are paused while their objects are still active, and
    // only then are the parts hidden.
    for (const auto& animation : snakeAnimates) {
        if (engine::PathAnimation* live = animation.Get()) live->Pause();
    }
    for (const auto& listener : snakeSkinListeners) {
        if (SnakeSkinListener* live = listener.Get()) live->gameObject()->SetActive(false);
    }
}

} // namespace game
