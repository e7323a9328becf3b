/*
 * Checks how named keys are read from an enciphered JSON store: the cipher key and IV come from
 * the environment or else from the shipped setting, the store is deciphered, and GetKey looks up a
 * name. A failed lookup shows as an empty string, and a bad store also as a line in the error log.
 * Besides prepared stores, the tests use fresh ones made by running the key-store tool as a
 * separate process. SetUp puts the throwaway cipher into the environment, where this process and
 * the tool can both find it.
 */
#include "ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Data/EncryptedKeys.h"
#include "game/WexoToolKit/Runtime/Data/Encryption.h"
#include "game/WexoToolKit/Runtime/Data/KeyStoreCipherSettings.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/support/SDKSettingsTestAccess.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace game::testing {
namespace {

// Found from the source tree, so the tests run from any folder.
const std::filesystem::path FIXTURES = std::filesystem::path(COILFRAY_TESTS_DIR) / "game" / "WexoToolKit" / "Fixtures";
// 32 characters for the key and 16 for the IV, the sizes of an AES-256 key and of one AES block.
constexpr const char* THROWAWAY_KEY = "TESTKEY0123456789ABCDEFGHIJKLMNO";
constexpr const char* THROWAWAY_IV = "0123456789012345";

// A file that cannot be opened gives an empty string; parsing that as JSON throws, so a wrong path
// fails the test instead of looking like an empty store.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The settings read their key store from `storeFile` (written by the key-store tool) under the
// throwaway cipher, which the environment supplies as a build would.
class KeyStoreTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // The final 1 overwrites a value already present in the environment, so a cipher set on
        // the developer's machine does not get into the tests.
        setenv(KeyStoreCipherSettings::KEY_VARIABLE, THROWAWAY_KEY, 1);
        setenv(KeyStoreCipherSettings::IV_VARIABLE, THROWAWAY_IV, 1);
    }
    void TearDown() override {
        // The environment belongs to the whole process; variables left behind would reach the
        // tests that run next.
        unsetenv(KeyStoreCipherSettings::KEY_VARIABLE);
        unsetenv(KeyStoreCipherSettings::IV_VARIABLE);
        ToolkitTest::TearDown();
    }

    // Takes the enciphered text from the asset's "text" field and gives the settings a pointer to
    // _store. The cipher is not passed in, so a test that wants another one sets the variable
    // before calling this. A missing field throws out of at() and fails the test.
    SDKSettings& SettingsWithStore(const std::filesystem::path& storeFile) {
        const nlohmann::json asset = nlohmann::json::parse(ReadText(storeFile));
        _store.SetText(asset.at("text").get<std::string>());
        SDKSettings& settings = SDKSettings::Instance();
        SDKSettingsTestAccess::SetTextKeys(settings, &_store);
        return settings;
    }

    // A member because the settings hold its address after SettingsWithStore has returned; a local
    // there would leave them with a dangling pointer.
    EncryptedKeys _store;
};

TEST_F(KeyStoreTest, FixtureMadeByTheToolReadsByName) {
    SDKSettings& settings = SettingsWithStore(FIXTURES / "ThrowawayKeyStore.json");
    EXPECT_EQ(settings.GetKey("MAX_SdkKey"), "throwaway-max");
    EXPECT_EQ(settings.GetKey("GP_Public_Key"), "throwaway-gp");
    EXPECT_EQ(settings.GetKey("MAX_BannerKey"), "") << "a name the store does not hold";
}

TEST_F(KeyStoreTest, RepeatedNameKeepsTheFirstKeyAndNamesIt) {
    SDKSettings& settings = SettingsWithStore(FIXTURES / "ThrowawayKeyStore.json");
    EXPECT_EQ(settings.GetKey("AF_SdkKey"), "throwaway-af");
    EXPECT_TRUE(Contains(errorLines, "[SDKSettings] The key store names \"AF_SdkKey\" more than once; its first key is kept"));
    // The repeated name counts once, which leaves AF_SdkKey, MAX_SdkKey and GP_Public_Key.
    EXPECT_EQ(settings.Decrypt().size(), 3u);
}

TEST_F(KeyStoreTest, ToolEnciphersAFreshListThatTheGameReads) {
    const std::filesystem::path keys = _dataFolder / "keys.txt";
    const std::filesystem::path out = _dataFolder / "store.json";
    // Covers a \r\n ending, an empty line and a value that contains equals signs. The line is
    // split at its first '=', so the last one gives the name MAX_RewardedKey and the value
    // fresh=with=equals. The temporary stream closes at the end of the statement, so the file is
    // complete before the tool reads it.
    std::ofstream(keys) << "MAX_InterKey=fresh-inter\r\n\nMAX_RewardedKey=fresh=with=equals\n";
    const std::string command = std::string(COILFRAY_KEYSTORE_TOOL) + " --keys " + keys.string() + " --out " + out.string() + " > /dev/null";
    // The tool inherits the environment from SetUp and so enciphers with the cipher the settings
    // use below.
    ASSERT_EQ(std::system(command.c_str()), 0);

    SDKSettings& settings = SettingsWithStore(out);
    EXPECT_EQ(settings.GetKey("MAX_InterKey"), "fresh-inter");
    EXPECT_EQ(settings.GetKey("MAX_RewardedKey"), "fresh=with=equals");
}

TEST_F(KeyStoreTest, ToolRefusesAKeyOfTheWrongLength) {
    const std::filesystem::path keys = _dataFolder / "keys.txt";
    std::ofstream(keys) << "A=b\n";
    // The assignment in front of the command holds for the tool's process alone and leaves the
    // test's own environment as it is. SHORT has 5 characters instead of 32.
    const std::string command = "COILFRAY_KEYSTORE_AES_KEY=SHORT " + std::string(COILFRAY_KEYSTORE_TOOL) + " --keys " + keys.string() +
                                " --out " + (_dataFolder / "x.json").string() + " 2> /dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(_dataFolder / "x.json"));
}

TEST_F(KeyStoreTest, WrongCipherReadsNoKeyAndSaysWhy) {
    // This key also has 32 characters, so its length is accepted and the failure comes from the
    // deciphering itself.
    setenv(KeyStoreCipherSettings::KEY_VARIABLE, "ZZZZKEY0123456789ABCDEFGHIJKLMNO", 1);
    SDKSettings& settings = SettingsWithStore(FIXTURES / "ThrowawayKeyStore.json");
    EXPECT_EQ(settings.GetKey("MAX_SdkKey"), "");
    EXPECT_TRUE(Contains(errorLines, "[Encryption]"));
}

TEST_F(KeyStoreTest, ShippedStoreReadsWithTheShippedCipherSetting) {
    // Takes back what SetUp did, so that the cipher comes from the shipped setting.
    unsetenv(KeyStoreCipherSettings::KEY_VARIABLE);
    unsetenv(KeyStoreCipherSettings::IV_VARIABLE);
    EXPECT_EQ(KeyStoreCipherSettings::CurrentKey().size(), Encryption::KEY_LENGTH);
    EXPECT_EQ(SDKSettings::Instance().GetKey("AF_SdkKey"), "sandbox-attribution-key");
    EXPECT_EQ(SDKSettings::Instance().GetKey("MAX_SdkKey"), "sandbox-max-sdk-key");
}

TEST_F(KeyStoreTest, EnvironmentOverridesTheCipherAsset) {
    EXPECT_EQ(KeyStoreCipherSettings::CurrentKey(), THROWAWAY_KEY);
    EXPECT_EQ(KeyStoreCipherSettings::CurrentIv(), THROWAWAY_IV);
    EXPECT_EQ(SDKSettings::Instance().GetKey("AF_SdkKey"), "") << "the shipped store does not open with the throwaway key";
}

TEST_F(KeyStoreTest, DecipheringRejectsTextThatIsNotBase64) {
    // The space and the exclamation mark are outside the Base64 alphabet; the answer is an empty
    // optional, not an exception.
    EXPECT_FALSE(Encryption::AESDecryption("not base64!", THROWAWAY_KEY, THROWAWAY_IV));
    const std::optional<std::string> cipher = Encryption::AESEncryption("{\"keys\":[]}", THROWAWAY_KEY, THROWAWAY_IV);
    ASSERT_TRUE(cipher);
    // The text has 11 bytes, less than a 16-byte AES block, so an exact match also shows that no
    // padding is left on it.
    EXPECT_EQ(Encryption::AESDecryption(*cipher, THROWAWAY_KEY, THROWAWAY_IV), "{\"keys\":[]}");
}

TEST_F(KeyStoreTest, SettingsInstanceIsHeldUntilReleased) {
    SDKSettings* first = &SDKSettings::Instance();
    EXPECT_EQ(&SDKSettings::Instance(), first);
    first->rateUsSettings().NLaunchesToShow = 99;
    SDKSettings::SetInstance(first);
    EXPECT_EQ(&SDKSettings::Instance(), first) << "writing a settings object is refused";
    // Null drops the held pointer, but the next Instance() gets the same object back from the
    // registry. A changed setting therefore outlives the release, and a test that needs the old
    // value has to restore it itself.
    SDKSettings::SetInstance(nullptr);
    EXPECT_EQ(SDKSettings::Instance().rateUsSettings().NLaunchesToShow, 99) << "the asset registry keeps one instance per run";
}

} // namespace
} // namespace game::testing
