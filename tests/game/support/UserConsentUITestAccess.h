#pragma once

#include "game/WexoToolKit/SDKImplementations/UserConsent/UserConsentUI.h"

#include <utility>

namespace game {

// What tests set on the consent pop-up in place of a builder.
struct UserConsentUITestAccess {
    static void SetContinue(UserConsentUI& popup, engine::Ref<engine::Button> value) { popup._continue = std::move(value); }
    static void SetPrivacyPolicy(UserConsentUI& popup, engine::Ref<engine::Button> value) { popup._privacyPolicy = std::move(value); }
    static const engine::Ref<engine::Button>& Continue(const UserConsentUI& popup) { return popup._continue; }
    static const engine::Ref<engine::Button>& PrivacyPolicy(const UserConsentUI& popup) { return popup._privacyPolicy; }
};

} // namespace game
