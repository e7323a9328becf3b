#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Deciphers the key store: base64, then AES-256-CBC with PKCS7 padding (OpenSSL).
class Encryption {
public:
    // The plain text of `base64Text` under the key and vector of KeyStoreCipherSettings; nothing
    // (logged) when the text is not base64, the key or vector has the wrong length, or the padding
    // does not check out (a wrong key).
    static std::optional<std::string> AESDecryption(std::string_view base64Text);
    // As AESDecryption with the given key (32 bytes) and vector (16 bytes).
    static std::optional<std::string> AESDecryption(std::string_view base64Text, std::string_view key, std::string_view iv);
    // The base64 text of `plainText` enciphered with the key and vector; nothing (logged) on a wrong
    // length. The key-store tool makes its files the same way.
    static std::optional<std::string> AESEncryption(std::string_view plainText, std::string_view key, std::string_view iv);

    static constexpr std::size_t KEY_LENGTH = 32;
    static constexpr std::size_t IV_LENGTH = 16;
};

} // namespace game
