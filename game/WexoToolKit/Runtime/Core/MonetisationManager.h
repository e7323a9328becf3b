#pragma once

namespace game {

// The monetisation consent dialog and its state. In this edition consent always counts as applied.
class MonetisationManager {
public:
    bool IsConsentApplyed() const { return true; }
};

} // namespace game
