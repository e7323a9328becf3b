#pragma once

#include "engine/assets/Asset.h"
#include "engine/di/Installer.h"
#include "engine/di/MonoInstaller.h"

namespace game {

class AudioComponent;

// An installer kept as an asset: binds its audio component (one instance, as itself and
// IAudioPlayer; constructed when the container starts, disposed with it). Field: "audioComponent".
class BaseAudioComponentInstaller : public engine::Asset, public engine::Installer {
public:
    AudioComponent* audioComponent = nullptr;

    void InstallBindings(engine::DiContainer& container) override;
    void Deserialize(const engine::AssetReader& reader) override;
};

// Runs an installer asset from a context's object (put it where the context finds its installers).
class AudioInstallerHost : public engine::MonoInstaller {
public:
    engine::Installer* installer = nullptr;

    void InstallBindings(engine::DiContainer& container) override;
};

} // namespace game
