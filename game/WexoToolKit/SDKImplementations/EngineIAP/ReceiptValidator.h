#pragma once

#include <string>

namespace game {

// Checks a store receipt's signature with the store's public key (base64 DER, as the store's console
// gives it), which the key store holds under PUBLIC_KEY_NAME.
class ReceiptValidator {
public:
    static constexpr const char* PUBLIC_KEY_NAME = "GP_Public_Key";

    // Reads the key from the key store; an empty or unreadable key makes every receipt fail (logged once).
    ReceiptValidator();
    explicit ReceiptValidator(const std::string& publicKeyBase64);

    // True when `signatureBase64` is the store's signature of `receipt`.
    bool IsValid(const std::string& receipt, const std::string& signatureBase64) const;

private:
    std::string _publicKey; // DER bytes
};

} // namespace game
