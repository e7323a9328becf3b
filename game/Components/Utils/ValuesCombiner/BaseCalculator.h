#pragma once

#include "game/Components/Utils/ValuesCombiner/BaseCalculatorConfig.h"

namespace game {

// One step of a values combiner. Made by the combiner's factory for one config, initialised with
// it once, then run once per evaluation; a step keeps its own state between evaluations. A step
// that also derives from engine::IDisposable is disposed with its combiner.
template <typename TValue, typename TEnum>
class BaseCalculator {
public:
    using Config = BaseCalculatorConfig<TEnum>;

    virtual ~BaseCalculator() = default;

    // Stores the config (not owned: an asset), then OnInitialized.
    void Initialize(Config* config) {
        _config = config;
        OnInitialized();
    }
    // One step: may move `target` for the steps after it and replace or change `result`.
    virtual void Calculate(TValue& target, TValue& result) = 0;

    // The config this step was made for; null before Initialize.
    Config* GetConfig() const { return _config; }

protected:
    // Runs once the config is stored; nothing here.
    virtual void OnInitialized() {}
    // The config as its own kind, or null when it is another kind (or absent).
    template <typename T>
    T* ConfigAs() const {
        return dynamic_cast<T*>(_config);
    }

    Config* _config = nullptr;
};

} // namespace game
