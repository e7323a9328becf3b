// coilfray-keystore: enciphers a list of SDK keys into the toolkit's key-store asset.
//
//   coilfray-keystore --keys KEYS.txt --out assets/Resources/ToolkitDataFiles/EncryptedKeys.json
//                     [--cipher assets/Resources/ToolkitDataFiles/KeyStoreCipher.json]
//
// KEYS.txt holds one "NAME=KEY" per line (blank lines and lines starting with "#" are skipped; a name
// may repeat, the game keeps its first key). The AES-256 key and vector come from the cipher asset's
// "key" and "iv", or from COILFRAY_KEYSTORE_AES_KEY / COILFRAY_KEYSTORE_AES_IV, which win, exactly as
// the game reads them. The plain text is {"keys":[{"_keyName":..,"_key":..}, ...]}, enciphered with
// AES-256-CBC and PKCS7 padding and written as base64 into {"$type":"EncryptedKeys","text":...}.

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Returns 1 so that main can report a problem and end with a failing exit status in one statement.
int Fail(const std::string& message) {
    std::cerr << "coilfray-keystore: " << message << "\n";
    return 1;
}

// Returns false only when the file cannot be opened, leaving text untouched; an empty file
// succeeds with empty text. Binary mode keeps the bytes as stored, so carriage returns survive for
// the caller to handle.
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream buffer;
    buffer << file.rdbuf();
    text = buffer.str();
    return true;
}

// An environment variable that is set but empty counts as unset. With no --cipher the JSON is
// null, so the object check skips it. The empty result for a missing value is caught by the length
// checks in main.
std::string Choose(const char* variable, const nlohmann::json& cipher, const char* field) {
    if (const char* value = std::getenv(variable); value && *value) return value;
    if (cipher.is_object() && cipher.contains(field) && cipher[field].is_string()) return cipher[field].get<std::string>();
    return {};
}

// The key must hold 32 bytes and the vector 16, because OpenSSL gets bare pointers and no lengths;
// main checks both first.
bool Encipher(const std::string& plain, const std::string& key, const std::string& iv, std::string& base64) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    if (!context) return false;
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes of plain text become 32.
    std::vector<unsigned char> out(plain.size() + EVP_MAX_BLOCK_LENGTH);
    int length = 0;
    int finalLength = 0;
    // The order matters: the update sets length, which is then the offset where the final padded
    // block goes.
    const bool ok = EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                                       reinterpret_cast<const unsigned char*>(iv.data())) == 1 &&
                    EVP_EncryptUpdate(context, out.data(), &length, reinterpret_cast<const unsigned char*>(plain.data()),
                                      static_cast<int>(plain.size())) == 1 &&
                    EVP_EncryptFinal_ex(context, out.data() + length, &finalLength) == 1;
    EVP_CIPHER_CTX_free(context);
    if (!ok) return false;
    out.resize(static_cast<std::size_t>(length + finalLength));
    // Base64 turns every 3 bytes, or part of 3, into 4 characters, and EVP_EncodeBlock also writes
    // a terminating NUL. For 32 bytes that is 4 * 11 + 1 = 45; the resize to the returned 44 drops
    // the NUL.
    base64.assign(4 * ((out.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), out.data(), static_cast<int>(out.size()));
    base64.resize(static_cast<std::size_t>(written));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::string keysPath;
    std::string outPath;
    std::string cipherPath;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Every option takes a value, so this test comes before the name is looked at.
        if (i + 1 >= argc) return Fail("option " + option + " needs a value");
        const std::string value = argv[++i];
        if (option == "--keys") keysPath = value;
        else if (option == "--out") outPath = value;
        else if (option == "--cipher") cipherPath = value;
        else return Fail("unknown option " + option);
    }
    if (keysPath.empty() || outPath.empty()) return Fail("usage: coilfray-keystore --keys KEYS.txt --out OUT.json [--cipher CIPHER.json]");

    nlohmann::json cipher;
    if (!cipherPath.empty()) {
        std::string text;
        if (!ReadFile(cipherPath, text)) return Fail("cannot read " + cipherPath);
        // With exceptions turned off, a syntax error gives a discarded value instead of throwing.
        cipher = nlohmann::json::parse(text, nullptr, false);
        if (cipher.is_discarded()) return Fail(cipherPath + " is not JSON");
    }
    const std::string key = Choose("COILFRAY_KEYSTORE_AES_KEY", cipher, "key");
    const std::string iv = Choose("COILFRAY_KEYSTORE_AES_IV", cipher, "iv");
    // The characters are used directly as key bytes, with no hex or base64 decoding, so 64 hex
    // digits are refused.
    if (key.size() != 32) return Fail("the AES key must be 32 characters (got " + std::to_string(key.size()) + ")");
    if (iv.size() != 16) return Fail("the initialisation vector must be 16 characters (got " + std::to_string(iv.size()) + ")");

    std::string keysText;
    if (!ReadFile(keysPath, keysText)) return Fail("cannot read " + keysPath);
    // The ordered type keeps insertion order, so _keyName is written before _key; the default type
    // would sort them the other way.
    nlohmann::ordered_json list = {{"keys", nlohmann::ordered_json::array()}};
    std::istringstream lines(keysText);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        // Only the first equals sign splits the line, so "A=b==" gives the name "A" and the key
        // "b==". Spaces are kept, and an empty key is accepted.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0) return Fail(keysPath + ":" + std::to_string(lineNumber) + ": expected NAME=KEY");
        list["keys"].push_back({{"_keyName", line.substr(0, equals)}, {"_key", line.substr(equals + 1)}});
    }

    std::string base64;
    if (!Encipher(list.dump(), key, iv, base64)) return Fail("enciphering failed");
    const nlohmann::ordered_json asset = {{"$type", "EncryptedKeys"}, {"text", base64}};
    // Opened only after enciphering has succeeded, since truncation would otherwise destroy an
    // existing asset on a bad input line.
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    if (!out) return Fail("cannot write " + outPath);
    out << asset.dump(2) << "\n";
    std::printf("coilfray-keystore: %zu keys written to %s\n", list["keys"].size(), outPath.c_str());
    return 0;
}
