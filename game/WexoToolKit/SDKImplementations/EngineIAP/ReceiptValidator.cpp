/*
 * Decodes and test-parses the base64 public key once, at construction, then checks signatures
 * against it. The key and the signatures pass through the same base64 decoder, and the stored
 * bytes are parsed into a fresh key object for each check. A key that fails to decode or parse
 * leaves the stored bytes empty, and that emptiness is what makes later checks answer false.
 */
#include "game/WexoToolKit/SDKImplementations/EngineIAP/ReceiptValidator.h"

#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"

#include "engine/log/Log.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <optional>

namespace game {

namespace {

std::optional<std::string> FromBase64(const std::string& text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0) return std::nullopt;
    // EVP_DecodeBlock writes three bytes for four characters and counts '=' as zero bits, so the
    // padding has to be cut off: "TQ==" gives 3 bytes, less 2, leaving 1.
    std::size_t padding = 0;
    for (std::size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) ++padding;
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

using KeyPointer = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

KeyPointer ReadKey(const std::string& der) {
    // d2i_PUBKEY moves the pointer it is given, so it gets a local one.
    const auto* data = reinterpret_cast<const unsigned char*>(der.data());
    return KeyPointer(der.empty() ? nullptr : d2i_PUBKEY(nullptr, &data, static_cast<long>(der.size())), &EVP_PKEY_free);
}

} // namespace

ReceiptValidator::ReceiptValidator() : ReceiptValidator(SDKSettings::Instance().GetKey(PUBLIC_KEY_NAME)) {}

ReceiptValidator::ReceiptValidator(const std::string& publicKeyBase64) {
    std::optional<std::string> der = FromBase64(publicKeyBase64);
    if (!der || !ReadKey(*der)) {
        engine::Log::Error("[ReceiptValidator] The store's public key {} is missing or unreadable; every purchase is refused", PUBLIC_KEY_NAME);
        return;
    }
    _publicKey = std::move(*der);
}

bool ReceiptValidator::IsValid(const std::string& receipt, const std::string& signatureBase64) const {
    KeyPointer key = ReadKey(_publicKey);
    const std::optional<std::string> signature = FromBase64(signatureBase64);
    if (!key || !signature || receipt.empty()) return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // OpenSSL returns 1 for success and may return 0 or a negative value for failure, so both
    // results are compared with 1.
    return context && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
                            reinterpret_cast<const unsigned char*>(receipt.data()), receipt.size()) == 1;
}

} // namespace game
