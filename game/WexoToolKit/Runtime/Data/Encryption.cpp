/*
 * Turns base64 text into plain text and back with AES-256 in CBC mode, using OpenSSL. Decryption
 * checks the lengths, decodes and then deciphers; encryption checks, enciphers and then encodes.
 * Failures are logged and answered with an empty optional, so callers must test the result.
 */
#include "game/WexoToolKit/Runtime/Data/Encryption.h"

#include "game/WexoToolKit/Runtime/Data/KeyStoreCipherSettings.h"

#include "engine/log/Log.h"

#include <openssl/evp.h>

#include <cctype>
#include <memory>
#include <vector>

namespace game {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// OpenSSL takes the key and vector as bare pointers without lengths, so a view that is too short
// would be read past its end.
bool CheckLengths(std::string_view key, std::string_view iv) {
    if (key.size() == Encryption::KEY_LENGTH && iv.size() == Encryption::IV_LENGTH) return true;
    engine::Log::Error("[Encryption] The key must be {} bytes and the vector {} (got {} and {})", Encryption::KEY_LENGTH,
                       Encryption::IV_LENGTH, key.size(), iv.size());
    return false;
}

std::optional<std::vector<unsigned char>> DecodeBase64(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        // Line breaks and blanks are dropped, so wrapped text decodes too. The cast matters
        // because isspace is undefined for negative char values.
        if (!std::isspace(static_cast<unsigned char>(c))) clean.push_back(c);
    }
    if (clean.empty() || clean.size() % 4 != 0) return std::nullopt;
    // Four characters give three bytes. For "QUI=" the decoder writes 3, one padding sign is taken
    // off, and the 2 bytes "AB" remain.
    std::vector<unsigned char> out(clean.size() / 4 * 3);
    const int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (written < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding as zero bytes.
    std::size_t padding = 0;
    if (clean.back() == '=') ++padding;
    if (clean.size() > 1 && clean[clean.size() - 2] == '=') ++padding;
    out.resize(static_cast<std::size_t>(written) - padding);
    return out;
}

std::string EncodeBase64(const std::vector<unsigned char>& bytes) {
    // Rounds up to whole groups of three and adds one for the zero that EVP_EncodeBlock appends:
    // 16 bytes need 24 characters, so 25 are reserved. The returned count leaves that zero out,
    // and the resize drops it.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

} // namespace

std::optional<std::string> Encryption::AESDecryption(std::string_view base64Text) {
    return AESDecryption(base64Text, KeyStoreCipherSettings::CurrentKey(), KeyStoreCipherSettings::CurrentIv());
}

std::optional<std::string> Encryption::AESDecryption(std::string_view base64Text, std::string_view key, std::string_view iv) {
    if (!CheckLengths(key, iv)) return std::nullopt;
    std::optional<std::vector<unsigned char>> cipherText = DecodeBase64(base64Text);
    if (!cipherText || cipherText->empty()) {
        engine::Log::Error("[Encryption] The key text is not base64");
        return std::nullopt;
    }
    // The deleter frees the context on every return path; a failed allocation is caught by the
    // first test below.
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    std::vector<unsigned char> plain(cipherText->size() + EVP_MAX_BLOCK_LENGTH);
    int length = 0;
    int finalLength = 0;
    // The order is fixed, and each call runs only if the one before succeeded. The final call
    // writes behind the bytes already produced and fails when the padding is wrong, which is how a
    // wrong key usually shows.
    const bool ok = context &&
                    EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                                       reinterpret_cast<const unsigned char*>(iv.data())) == 1 &&
                    EVP_DecryptUpdate(context.get(), plain.data(), &length, cipherText->data(), static_cast<int>(cipherText->size())) == 1 &&
                    EVP_DecryptFinal_ex(context.get(), plain.data() + length, &finalLength) == 1;
    if (!ok) {
        engine::Log::Error("[Encryption] The key text does not decipher with this key and vector");
        return std::nullopt;
    }
    // Built with an explicit length, because the buffer is larger than the text. For 32 cipher
    // bytes holding 20 characters, the update gives 16 and the final call 4.
    return std::string(reinterpret_cast<const char*>(plain.data()), static_cast<std::size_t>(length + finalLength));
}

std::optional<std::string> Encryption::AESEncryption(std::string_view plainText, std::string_view key, std::string_view iv) {
    if (!CheckLengths(key, iv)) return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // Padding always adds 1 to 16 bytes, so a 16-byte text becomes 32; the extra room covers this.
    std::vector<unsigned char> cipherText(plainText.size() + EVP_MAX_BLOCK_LENGTH);
    int length = 0;
    int finalLength = 0;
    const bool ok = context &&
                    EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                                       reinterpret_cast<const unsigned char*>(iv.data())) == 1 &&
                    EVP_EncryptUpdate(context.get(), cipherText.data(), &length, reinterpret_cast<const unsigned char*>(plainText.data()),
                                      static_cast<int>(plainText.size())) == 1 &&
                    EVP_EncryptFinal_ex(context.get(), cipherText.data() + length, &finalLength) == 1;
    if (!ok) {
        engine::Log::Error("[Encryption] Enciphering failed");
        return std::nullopt;
    }
    cipherText.resize(static_cast<std::size_t>(length + finalLength));
    return EncodeBase64(cipherText);
}

} // namespace game
