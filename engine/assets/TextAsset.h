#pragma once

#include <string>

namespace engine {

// A plain text file under the assets root, read once per run: "Gameplay/Names" names
// "<root>/Gameplay/Names.txt"; a key with its own extension (or an absolute path) names that file.
// The text is the file's bytes as UTF-8, without a leading byte-order mark. Loaded through
// Resources::Load<TextAsset> or AssetCatalogue::LoadAsync<TextAsset> once RegisterProvider ran.
class TextAsset {
public:
    static constexpr const char* EXTENSION = ".txt";

    TextAsset(std::string path, std::string text);

    const std::string& text() const { return _text; }
    // The key it was loaded by.
    const std::string& path() const { return _path; }

    // The text asset of `path`, read on first use and kept for the run (the same object for the
    // same file); null when the key is empty or the file is missing or unreadable (logged at Debug:
    // the asking system reports the failure its own way).
    static TextAsset* Load(const std::string& path);
    // Makes Resources and the asset catalogue answer TextAsset loads through Load (the engine does
    // this at start-up).
    static void RegisterProvider();
    // Forgets every loaded text (tests: a pointer to a text asset dangles afterwards).
    static void ClearCache();

private:
    std::string _path;
    std::string _text;
};

} // namespace engine
