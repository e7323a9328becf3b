/*
 * Passes a restore request to the Google Play extension and routes the store's answer back to the
 * one waiting callback. Without an extension the callback is told of the failure at once.
 */
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EnginePurchaseExtensions.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

namespace game {

// The extension pointer is read from the member, since the parameter has been moved from; this
// relies on _extensionProvider being declared first.
EnginePurchaseExtensions::EnginePurchaseExtensions(std::shared_ptr<sdk::ExtensionProvider> extensionProvider)
    : _extensionProvider(std::move(extensionProvider)),
      googlePlayStoreExtensions(_extensionProvider ? &_extensionProvider->GetGooglePlayStoreExtensions() : nullptr) {}

void EnginePurchaseExtensions::RestorePurchases(RestoreCallback callBack) {
    if (!googlePlayStoreExtensions) {
        if (callBack) callBack(false, "No store extension");
        return;
    }
    // A weak reference lets an answer that arrives after this object is gone be dropped. It
    // requires the object to be owned by a shared_ptr.
    std::weak_ptr<EnginePurchaseExtensions> self = weak_from_this();
    googlePlayStoreExtensions->RestoreTransactions([self](bool success, const std::string& error) {
        if (auto extensions = self.lock()) extensions->OnRestore(success, error);
    });
    OnRestored = std::move(callBack);
}

void EnginePurchaseExtensions::OnRestore(bool success, const std::string& error) {
    WexoGamesLoger::DebugLog(success ? std::string("RestorePurchases success") : "RestorePurchases error: " + error);
    // Taken out before the call, so a callback that starts another restore does not have its new
    // callback wiped afterwards.
    RestoreCallback callback = std::move(OnRestored);
    OnRestored = nullptr;
    if (callback) callback(success, error);
}

} // namespace game
