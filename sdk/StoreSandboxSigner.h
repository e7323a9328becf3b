#pragma once

#include <string>
#include <string_view>

namespace sdk {

// Signs the sandbox store's receipts with its test key pair (ECDSA P-256 with SHA-256), as a real
// store signs its purchase data with the developer's licensing key. The public half is what the
// game's key store ships as the store's public key.
class StoreSandboxSigner {
public:
    // The base64 DER signature of `text`; empty when signing failed (logged).
    static std::string Sign(std::string_view text);
    // A signature of `text` by a key the store does not own, as a forged receipt would carry.
    static std::string SignWithForeignKey(std::string_view text);
    // The base64 DER (SubjectPublicKeyInfo) public key that checks the store's signatures.
    static const char* PublicKeyBase64();
};

} // namespace sdk
