/*
 * Binds the asset's target getter as IGetTarget and ties its snake sources to the container's
 * life: a factory has Construct called on the getter, and the object it returns calls the getter's
 * Dispose when it is disposed itself.
 */
#include "game/Components/OnScreenPointer/OnScreenPointerInstaller.h"

#include "game/Components/OnScreenPointer/TargetGetter.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"

#include "engine/assets/AssetReader.h"
#include "engine/di/DiContainer.h"
#include "engine/di/IDisposable.h"
#include "engine/log/Log.h"

namespace game {

namespace {

// Ties the target getter to the container that injected it.
class TargetGetterLifetime : public engine::IDisposable {
public:
    explicit TargetGetterLifetime(TargetGetter* getter) : _getter(getter) {}
    void Dispose() override {
        if (_getter) _getter->Dispose();
        // A second Dispose then finds null and does nothing.
        _getter = nullptr;
    }

private:
    TargetGetter* _getter = nullptr;
};

} // namespace

void OnScreenPointerInstaller::InstallBindings(engine::DiContainer& container) {
    // The local copy lets the factory below capture the getter itself and not this installer.
    TargetGetter* getter = targetGetter;
    if (!getter) {
        engine::Log::Error("[OnScreenPointerInstaller] No target getter to bind");
        return;
    }
    container.Bind<IGetTarget>().To<TargetGetter>().FromInstance(getter);
    // Nothing else asks for this type, so without NonLazy the factory would not run and the getter
    // would have no snakes to choose from.
    container.Bind<TargetGetterLifetime>()
        .FromFactory([getter](engine::DiContainer& from) {
            from.Call(getter, &TargetGetter::Construct);
            return new TargetGetterLifetime(getter);
        })
        .AsSingle()
        .NonLazy();
}

void OnScreenPointerInstaller::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("targetGetter", targetGetter);
}

} // namespace game
