/*
 * Read-only access to four fields of a UniversalSubscriptionView. Each function returns a const
 * reference to the field itself, so a test sees its current value but cannot point it at another
 * object through this struct.
 */
#pragma once

#include "game/WexoToolKit/UIElements/Subscriptions/UniversalSubscriptionView.h"

namespace game {

// What tests read of an offer screen a builder wired.
struct UniversalSubscriptionViewTestAccess {
    static const engine::Ref<engine::Button>& Subscribe(const UniversalSubscriptionView& view) { return view._subscribe; }
    static const engine::Ref<engine::Button>& Close(const UniversalSubscriptionView& view) { return view._close; }
    static const engine::Ref<engine::CanvasGroup>& CanvasGroup(const UniversalSubscriptionView& view) { return view._canvasGroup; }
    static const engine::Ref<engine::Transform>& HolderTransform(const UniversalSubscriptionView& view) { return view._holderTransform; }
};

} // namespace game
