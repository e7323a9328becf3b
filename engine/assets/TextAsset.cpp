/*
 * Loads whole text files from below the asset registry's root and caches them by normalised file
 * path, so a repeated Load returns the same object without touching the disk. Failures give null
 * and are not cached, so the next call tries again. RegisterProvider lets Resources pass names to
 * the same Load.
 */
#include "engine/assets/TextAsset.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

namespace engine {

namespace {

std::map<std::string, std::unique_ptr<TextAsset>>& Cache() {
    static std::map<std::string, std::unique_ptr<TextAsset>> cache;
    return cache;
}

std::filesystem::path FileOf(const std::string& key) {
    std::filesystem::path file = AssetRegistry::Root() / key;
    // "notes" gets the default extension, "notes.csv" keeps its own. Normalising afterwards lets
    // "a/../b" and "b" share one cache entry.
    if (!std::filesystem::path(key).has_extension()) file += TextAsset::EXTENSION;
    return file.lexically_normal();
}

} // namespace

TextAsset::TextAsset(std::string path, std::string text) : _path(std::move(path)), _text(std::move(text)) {}

TextAsset* TextAsset::Load(const std::string& path) {
    if (path.empty()) return nullptr;
    const std::filesystem::path file = FileOf(path);
    auto& cache = Cache();
    const std::string fileKey = file.string();
    if (auto found = cache.find(fileKey); found != cache.end()) return found->second.get();

    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Log::Debug("[TextAsset] No text file '{}'", fileKey);
        return nullptr;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Log::Debug("[TextAsset] The text file '{}' cannot be read", fileKey);
        return nullptr;
    }
    std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad()) {
        Log::Debug("[TextAsset] Reading the text file '{}' failed", fileKey);
        return nullptr;
    }
    // Drops a UTF-8 byte order mark so that it does not become part of the text.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    auto& slot = cache[fileKey];
    // Keeps the path as first requested; a later caller using another spelling gets this same
    // object.
    slot = std::make_unique<TextAsset>(path, std::move(text));
    return slot.get();
}

void TextAsset::RegisterProvider() {
    Resources::SetProvider<TextAsset>([](const std::string& name) { return Load(name); });
}

// Destroys the cached objects, so pointers from earlier Load calls dangle.
void TextAsset::ClearCache() { Cache().clear(); }

} // namespace engine
