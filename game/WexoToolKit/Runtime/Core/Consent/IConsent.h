#pragma once

#include "engine/signals/Signal.h"

#include <string>

namespace game {

// The monetisation consent implementation behind the consent manager.
class IConsent {
public:
    virtual ~IConsent() = default;
    // Raised with the placement when consent is given, refused, or the dialog is backed out of.
    engine::Signal<const std::string&> OnAgree;
    engine::Signal<const std::string&> OnDisagree;
    engine::Signal<const std::string&> OnBack;

    virtual void ShowWarningPopUp() = 0;
    virtual void ShowCustomView(const std::string& placement) = 0;
    virtual void ShowDefaultView(const std::string& placement) = 0;
    virtual bool IsConsentApplyed() = 0;
    virtual void ApplyConsent(const std::string& placement) = 0;
    virtual void DeclineConsent(const std::string& placement) = 0;
};

} // namespace game
