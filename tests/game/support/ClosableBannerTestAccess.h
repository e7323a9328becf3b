#pragma once

#include "game/WexoToolKit/UIElements/Subscriptions/ClosableBanner.h"

namespace game {

// What tests read of the banner overlay a builder wired.
struct ClosableBannerTestAccess {
    static const engine::Ref<engine::Button>& CloseButton(const ClosableBanner& banner) { return banner._closeButton; }
    static const engine::Ref<engine::GameObject>& Content(const ClosableBanner& banner) { return banner._content; }
};

} // namespace game
