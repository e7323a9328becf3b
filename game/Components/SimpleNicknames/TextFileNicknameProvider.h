#pragma once

#include "game/Components/SimpleNicknames/INicknameProvider.h"

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReference.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Bot names read from a text asset, one a line, loaded once per run through the asset catalogue.
// As an asset it lives for the whole run: the cycle of unique names carries on across levels.
//   {"$type": "TextFileNicknameProvider", "nicknamesFile": "Gameplay/Nicknames/Nicknames",
//    "maxNicknamesCount": 50}
// File format: lines split on '\n', each trimmed of white space (so "\r\n" ends work), blank lines
// skipped, the first maxNicknamesCount lines kept in file order; duplicates are separate names.
class TextFileNicknameProvider : public engine::Asset, public INicknameProvider {
public:
    static constexpr const char* FALLBACK_PREFIX = "Player";
    // The fallback number is drawn from 1 to 998.
    static constexpr int FALLBACK_MIN = 1;
    static constexpr int FALLBACK_MAX = 998;

    // The catalogue key of the text asset.
    engine::AssetReference nicknamesFile;
    // How many lines of the file become names (not negative).
    int maxNicknamesCount = 50;

    TextFileNicknameProvider();
    ~TextFileNicknameProvider() override;

    // Injection: does nothing once the names were read in this run, or while a load is under way;
    // otherwise empties both lists and starts loading the file (completes on a later frame, on the
    // main thread). A failed load leaves the provider unloaded; the next injection tries again.
    void Construct();

    // Initialised with names: a unique one (the cycle refills, logged, when it ran out) or any
    // name; otherwise "Player" and a number from 1 to 998 (with a warning when the file had no names).
    std::string GetNickname(bool unique) override;

    // The names read from the file, in file order.
    const std::vector<std::string>& AllNicknames() const { return _allNicknames; }
    // The names not handed out yet in the present cycle of unique names.
    const std::vector<std::string>& AvailableNicknames() const { return _availableNicknames; }
    // True once the file was read.
    bool IsInitialized() const { return _isInitialized; }
    // True while a load started by Construct has not completed.
    bool IsLoading() const { return _isLoading; }

    void Deserialize(const engine::AssetReader& reader) override;

private:
    void ProcessText(std::string_view text);
    std::string GetUniqueNickname();
    static std::string FallbackNickname();

    std::vector<std::string> _allNicknames;
    std::vector<std::string> _availableNicknames;
    bool _isInitialized = false;
    bool _isLoading = false;
    // Lets a completion that arrives after the asset was destroyed (tests clear the registry) do nothing.
    std::shared_ptr<TextFileNicknameProvider*> _self;
};

} // namespace game
