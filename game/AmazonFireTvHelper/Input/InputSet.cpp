/*
 * Builds the action set from text: Description fetches the asset's text, the plain Create turns
 * down empty text, and the other Create constructs the wrapper and fills it through Build.
 */
#include "game/AmazonFireTvHelper/Input/InputSet.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/log/Log.h"

#include <string>

namespace game {

namespace {

// The action-set asset the set is built from, under the assets' Resources folder.
constexpr const char* ASSET_FILE = "InputSet.json";

} // namespace

std::string_view InputSet::Description() {
    const engine::TextAsset* text = engine::TextAsset::Load(std::string(engine::Resources::FOLDER) + "/" + ASSET_FILE);
    return text ? std::string_view(text->text()) : std::string_view();
}

std::unique_ptr<InputSet> InputSet::Create() {
    const std::string_view description = Description();
    // An asset that cannot be loaded and one with no text both arrive as an empty view and end in
    // the same error.
    if (description.empty()) {
        engine::Log::Error("[InputSet] The action-set asset {}/{} cannot be read", engine::Resources::FOLDER, ASSET_FILE);
        return nullptr;
    }
    return Create(description);
}

std::unique_ptr<InputSet> InputSet::Create(std::string_view description) {
    std::unique_ptr<InputSet> wrapper(new InputSet());
    // A failed Build destroys the wrapper on return, so a caller gets a complete set or null.
    if (!wrapper->Build(description)) return nullptr;
    return wrapper;
}

const engine::InputControlScheme* InputSet::NewcontrolschemeScheme() {
    return CachedScheme("New control scheme", _newcontrolschemeSchemeIndex);
}

} // namespace game
