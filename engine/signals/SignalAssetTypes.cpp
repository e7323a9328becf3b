/*
 * Pairs each event and variable class with the type name it is registered under; the two usually
 * match, but VoidEvent goes under "GameEvent", so that string cannot be derived from the class
 * name.
 */
#include "engine/signals/SignalAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/signals/GameEvent.h"
#include "engine/signals/Variable.h"

namespace engine {

void RegisterSignalAssetTypes() {
    AssetRegistry::RegisterType<VoidEvent>("GameEvent");
    AssetRegistry::RegisterType<IntEvent>("IntEvent");
    AssetRegistry::RegisterType<FloatEvent>("FloatEvent");
    AssetRegistry::RegisterType<BoolEvent>("BoolEvent");
    AssetRegistry::RegisterType<StringEvent>("StringEvent");
    AssetRegistry::RegisterType<IntVariable>("IntVariable");
    AssetRegistry::RegisterType<FloatVariable>("FloatVariable");
    AssetRegistry::RegisterType<BoolVariable>("BoolVariable");
    AssetRegistry::RegisterType<StringVariable>("StringVariable");
}

} // namespace engine
