#pragma once

#include "game/Components/Utils/ObjectModifier/BaseObjectProcessorConfig.h"

#include "engine/di/IDisposable.h"

namespace game {

// One effect of an ObjectModifier, made by the container for a config's kind. It keeps no state
// besides its config; its effect runs only between Initialize and Dispose.
template <typename T, typename TEnumType>
class BaseObjectProcessor : public engine::IDisposable {
public:
    using Config = BaseObjectProcessorConfig<TEnumType>;

    ~BaseObjectProcessor() override = default;

    // Stores the config (not owned: configs are assets); null is kept as null.
    virtual void Initialize(const Config* config) { _config = config; }
    // Applies the effect to the target (never null when the modifier calls it).
    virtual void Process(T* target) = 0;
    // Forgets the config; safe to call more than once.
    void Dispose() override { _config = nullptr; }
    // The kind named by the config; the enumeration's zero value without a config.
    TEnumType Type() const { return _config ? _config->Type() : TEnumType{}; }
    // The config given to Initialize, or null.
    const Config* config() const { return _config; }

protected:
    const Config* _config = nullptr;
};

} // namespace game
