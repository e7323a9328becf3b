#pragma once

#include "game/WexoToolKit/Runtime/Core/Consent/IConsent.h"

namespace game {

// The start-up placeholder: consent counts as applied; every call is only noted.
class NoInternetConsent : public IConsent {
public:
    void ShowWarningPopUp() override;
    void ShowCustomView(const std::string& placement) override;
    void ShowDefaultView(const std::string& placement) override;
    bool IsConsentApplyed() override { return true; }
    void ApplyConsent(const std::string& placement) override;
    void DeclineConsent(const std::string& placement) override;
};

// This edition's consent: answers applied whatever was chosen; agreeing and declining raise their events.
class DummyConsent : public IConsent {
public:
    void ShowWarningPopUp() override {}
    void ShowCustomView(const std::string& placement) override { _placement = placement; }
    void ShowDefaultView(const std::string& placement) override { _placement = placement; }
    bool IsConsentApplyed() override { return true; }
    void ApplyConsent(const std::string& placement) override;
    void DeclineConsent(const std::string& placement) override;

    const std::string& placement() const { return _placement; }
    bool applied() const { return _applied; }

private:
    std::string _placement;
    bool _applied = false;
};

} // namespace game
