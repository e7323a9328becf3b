/*
 * Binds a nickname provider that already exists as an asset and has the container call its
 * Construct. The bindings are only set up here; the names start to load when the container runs
 * the factory.
 */
#include "game/Components/SimpleNicknames/NicknameInstaller.h"

#include "game/Components/SimpleNicknames/TextFileNicknameProvider.h"

#include "engine/assets/AssetReader.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

namespace game {

namespace {

// Made non-lazily by the container so that the provider is injected with the scene.
struct NicknameProviderInjection {};

} // namespace

void NicknameInstaller::InstallBindings(engine::DiContainer& container) {
    TextFileNicknameProvider* provider = nicknameProvider;
    if (!provider) {
        engine::Log::Error("[NicknameInstaller] No nickname provider to bind");
        return;
    }
    container.BindInterfacesAndSelfTo<TextFileNicknameProvider, INicknameProvider>().FromInstance(provider);
    // The object made here carries no data: its creation is what runs Construct, once, as the
    // binding is single. The lambda holds its own copy of the provider pointer because it can run
    // after InstallBindings has returned.
    container.Bind<NicknameProviderInjection>()
        .FromFactory([provider](engine::DiContainer& from) {
            from.Call(provider, &TextFileNicknameProvider::Construct);
            return new NicknameProviderInjection();
        })
        .AsSingle()
        .NonLazy();
}

void NicknameInstaller::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("nicknameProvider", nicknameProvider);
}

} // namespace game
