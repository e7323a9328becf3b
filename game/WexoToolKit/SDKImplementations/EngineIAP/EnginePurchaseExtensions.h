#pragma once

#include "sdk/StoreSandbox.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

// Restores earlier purchases through the Google Play store extension.
class EnginePurchaseExtensions : public std::enable_shared_from_this<EnginePurchaseExtensions> {
public:
    using RestoreCallback = std::function<void(bool success, const std::string& error)>;

    explicit EnginePurchaseExtensions(std::shared_ptr<sdk::ExtensionProvider> extensionProvider);

    // Asks the store to restore; the restored products arrive as purchase reports, then `callBack`
    // hears the answer once (a later restore replaces an unanswered one's callback).
    void RestorePurchases(RestoreCallback callBack);
    // The store's answer: reported, handed to the waiting callback, which is then forgotten.
    void OnRestore(bool success, const std::string& error);

private:
    std::shared_ptr<sdk::ExtensionProvider> _extensionProvider;
    sdk::GooglePlayStoreExtensions* googlePlayStoreExtensions = nullptr;
    RestoreCallback OnRestored;
};

} // namespace game
