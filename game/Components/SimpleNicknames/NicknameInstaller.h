#pragma once

#include "engine/assets/Asset.h"
#include "engine/di/Installer.h"

namespace game {

class TextFileNicknameProvider;

// An installer kept as an asset: binds its nickname provider (one instance, as itself and every
// interface it implements) and injects it (its Construct) when the container resolves its
// non-lazy bindings.
//   {"$type": "NicknameInstaller", "nicknameProvider": {"$ref": "Gameplay/Nicknames/TextFileNicknameProvider"}}
class NicknameInstaller : public engine::Asset, public engine::Installer {
public:
    TextFileNicknameProvider* nicknameProvider = nullptr;

    // Logs an error and binds nothing without a provider.
    void InstallBindings(engine::DiContainer& container) override;
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
