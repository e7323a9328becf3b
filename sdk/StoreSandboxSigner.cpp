#include "sdk/StoreSandboxSigner.h"

#include "engine/log/Log.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <vector>

namespace sdk {

namespace {

// The sandbox store's test key pair. It signs sandbox receipts only and guards no money.
const char* const SIGNING_KEY_PEM =
    "-----BEGIN EC PRIVATE KEY-----\n"
    "MHcCAQEEIIaljY4wQsV20j/AvZnBajnrsR/pPjV2HlW7SRqwfn4/oAoGCCqGSM49\n"
    "AwEHoUQDQgAEcbZM0woF8mSGf0+xpgCr1E41Ku68IsxNhAFKS0EkYV6M+IHpNujT\n"
    "hey/Wv2DUZvYe84ZJ74hl/vGiA+0ZlHpOA==\n"
    "-----END EC PRIVATE KEY-----\n";

// A key the store does not own.
const char* const FOREIGN_KEY_PEM =
    "-----BEGIN EC PRIVATE KEY-----\n"
    "MHcCAQEEIGGsSOYJZuwYLHdF/JALn2usWPRDXTMM79U/Cpv/R1r1oAoGCCqGSM49\n"
    "AwEHoUQDQgAEyR5C9cnHDBApCav2WycgpGKu37IeZfYsMNNK4I6yqcmWi/Fwqs37\n"
    "az/nJDJbgvsHCYPJ7eBXfjQIqQH1zk0zhg==\n"
    "-----END EC PRIVATE KEY-----\n";

const char* const PUBLIC_KEY_BASE64 = "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEcbZM0woF8mSGf0+xpgCr1E41Ku68IsxNhAFKS0EkYV6M+IHpNujThey/Wv2DUZvYe84ZJ74hl/vGiA+0ZlHpOA==";

std::string Base64(const std::vector<unsigned char>& bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(written < 0 ? 0 : static_cast<std::size_t>(written));
    return text;
}

std::string SignWith(const char* pem, std::string_view text) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem, -1), &BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr,
                                                            &EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::size_t length = 0;
    if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(text.data()), text.size()) != 1) {
        engine::Log::Error("[StoreSandboxSigner] A receipt could not be signed");
        return {};
    }
    std::vector<unsigned char> signature(length);
    if (EVP_DigestSign(context.get(), signature.data(), &length, reinterpret_cast<const unsigned char*>(text.data()), text.size()) != 1) {
        engine::Log::Error("[StoreSandboxSigner] A receipt could not be signed");
        return {};
    }
    signature.resize(length);
    return Base64(signature);
}

} // namespace

std::string StoreSandboxSigner::Sign(std::string_view text) { return SignWith(SIGNING_KEY_PEM, text); }

std::string StoreSandboxSigner::SignWithForeignKey(std::string_view text) { return SignWith(FOREIGN_KEY_PEM, text); }

const char* StoreSandboxSigner::PublicKeyBase64() { return PUBLIC_KEY_BASE64; }

} // namespace sdk
