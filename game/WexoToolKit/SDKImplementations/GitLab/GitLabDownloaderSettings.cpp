/*
 * Reads the service address from the asset after the base class has read its part, and registers
 * the type under the name "GitLabDownloaderSettings".
 */
#include "game/WexoToolKit/SDKImplementations/GitLab/GitLabDownloaderSettings.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"

namespace game {

void GitLabDownloaderSettings::Deserialize(const engine::AssetReader& reader) {
    Asset::Deserialize(reader);
    reader.Read("serviceAddress", _serviceAddress);
}

void RegisterGitLab() { engine::AssetRegistry::RegisterType<GitLabDownloaderSettings>("GitLabDownloaderSettings"); }

} // namespace game
