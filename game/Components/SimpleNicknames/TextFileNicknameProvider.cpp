/*
 * Loads names asynchronously from a text file, one to a line, and draws from them at random.
 * Construct starts the load, and its callback splits the text and marks the provider initialized;
 * until then GetNickname gives numbered fallback names. _allNicknames keeps every loaded name,
 * while _availableNicknames holds those not yet drawn in the current unique cycle.
 */
#include "game/Components/SimpleNicknames/TextFileNicknameProvider.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"

#include <exception>
#include <fmt/format.h>

namespace game {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The result is a view into the caller's text and must be copied to outlive it. Stripping '\r'
// lets files with Windows line ends work.
std::string_view Trim(std::string_view line) {
    while (!line.empty() && IsSpace(line.front())) line.remove_prefix(1);
    while (!line.empty() && IsSpace(line.back())) line.remove_suffix(1);
    return line;
}

} // namespace

// The load callback holds this shared cell weakly and the destructor nulls it, so a load that ends
// late finds no provider to touch.
TextFileNicknameProvider::TextFileNicknameProvider() : _self(std::make_shared<TextFileNicknameProvider*>(this)) {}

TextFileNicknameProvider::~TextFileNicknameProvider() { *_self = nullptr; }

void TextFileNicknameProvider::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("nicknamesFile", nicknamesFile);
    reader.Read("maxNicknamesCount", maxNicknamesCount);
    if (maxNicknamesCount < 0) reader.Fail("maxNicknamesCount", "must not be negative");
}

void TextFileNicknameProvider::Construct() {
    // A second injection while the first load runs would fill the unique cycle twice.
    if (_isInitialized || _isLoading) return;
    // A failed load leaves both flags false, so a later Construct gets here and tries again from
    // empty lists.
    _allNicknames.clear();
    _availableNicknames.clear();
    _isLoading = true;
    std::weak_ptr<TextFileNicknameProvider*> self = _self;
    const engine::AssetHandle<engine::TextAsset> handle = engine::AssetCatalogue::LoadAsync<engine::TextAsset>(nicknamesFile);
    handle.OnCompleted([self](const engine::AssetHandle<engine::TextAsset>& done) {
        const std::shared_ptr<TextFileNicknameProvider*> alive = self.lock();
        TextFileNicknameProvider* provider = alive ? *alive : nullptr;
        if (!provider) return;
        provider->_isLoading = false;
        try {
            const engine::TextAsset* text = done.Result();
            if (!text) {
                engine::Log::Error("Failed to load nicknames file from the asset catalogue: '{0}' ({1})", done.Key(), done.Error());
                return;
            }
            provider->ProcessText(text->text());
            // Set only after the text is processed, so an exception leaves the fallback names in
            // use.
            provider->_isInitialized = true;
        } catch (const std::exception& error) {
            engine::Log::Error("Error loading nicknames: {0}", error.what());
        }
    });
}

void TextFileNicknameProvider::ProcessText(std::string_view text) {
    std::vector<std::string> names;
    const auto limit = static_cast<std::size_t>(maxNicknamesCount > 0 ? maxNicknamesCount : 0);
    std::size_t start = 0;
    // Blank lines do not count towards the limit, and a limit of 0 loads nothing. For "Ann\nBob",
    // of size 7, the pieces start at 0 and 4, and the next start, 8, ends the loop. Duplicate
    // lines are kept, so such a name can come up twice in one unique cycle.
    while (start <= text.size() && names.size() < limit) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trim(text.substr(start, end - start));
        if (!line.empty()) names.emplace_back(line);
        start = end + 1;
    }
    _allNicknames = std::move(names);
    _availableNicknames.insert(_availableNicknames.end(), _allNicknames.begin(), _allNicknames.end());
    engine::Log::Info("Loaded {0} nicknames", _allNicknames.size());
}

std::string TextFileNicknameProvider::GetNickname(bool unique) {
    if (_isInitialized && !_allNicknames.empty()) {
        if (unique) return GetUniqueNickname();
        // A draw that need not be unique leaves _availableNicknames alone, so the same name can
        // still come from a unique draw.
        return _allNicknames[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_allNicknames.size())))];
    }
    // No warning while the names are still loading, as having none is normal then.
    if (_isInitialized) engine::Log::Warning("No nicknames available, returning default");
    return FallbackNickname();
}

std::string TextFileNicknameProvider::GetUniqueNickname() {
    // With three names, the fourth unique call refills the list, and may return the name the third
    // one gave.
    if (_availableNicknames.empty()) {
        _availableNicknames = _allNicknames;
        engine::Log::Info("All unique nicknames were used, cleared the used list");
    }
    if (_availableNicknames.empty()) {
        engine::Log::Warning("No nicknames available for unique selection");
        return FallbackNickname();
    }
    const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_availableNicknames.size())));
    std::string name = std::move(_availableNicknames[index]);
    _availableNicknames.erase(_availableNicknames.begin() + static_cast<std::ptrdiff_t>(index));
    return name;
}

std::string TextFileNicknameProvider::FallbackNickname() {
    // Range leaves out its upper bound, so the + 1 lets FALLBACK_MAX be drawn. These names are not
    // tracked and can repeat even for unique requests.
    return fmt::format("{0}{1}", FALLBACK_PREFIX, engine::Random::Range(FALLBACK_MIN, FALLBACK_MAX + 1));
}

} // namespace game
