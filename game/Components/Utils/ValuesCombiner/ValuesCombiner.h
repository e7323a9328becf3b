#pragma once

#include "game/Components/AbstractFactory/Core/IAbstractFactory.h"
#include "game/Components/Utils/ValuesCombiner/BaseCalculator.h"
#include "game/Components/Utils/ValuesCombiner/BaseCalculatorConfig.h"

#include "engine/di/IDisposable.h"

#include <vector>

namespace game {

// Computes one value per evaluation from an ordered list of steps. Each config of the list gets
// one step from the factory (by the kind the config names), and every evaluation runs the steps
// in list order on a target and a result passed by reference, so the order of the configs is
// the behaviour: a step that picks a goal must come before the step that steers toward it.
//
// The scheme every combiner follows in GetCombinedValue: on the first call the stored last result
// is taken from the combiner's own reference object; target := the combiner's starting goal;
// result := the stored last result; every step runs; the stored last result := result, returned.
// RunSteps does the middle part.
//
// Made by the container for its owner (which also frees the steps it made), initialised once,
// evaluated once per frame while the owner runs, disposed with the owner.
template <typename TValue, typename TEnum>
class ValuesCombiner : public engine::IDisposable {
public:
    using Calculator = BaseCalculator<TValue, TEnum>;
    using Config = BaseCalculatorConfig<TEnum>;
    using Factory = IAbstractFactory<Calculator, TEnum>;

    ~ValuesCombiner() override = default;

    // Injection of the step factory.
    void Construct(Factory* calculatorFactory) { _calculatorFactory = calculatorFactory; }

    // Every step that is disposable is disposed, then the steps are forgotten. Safe to repeat.
    void Dispose() override {
        for (Calculator* calculator : calculators) {
            if (auto* disposable = dynamic_cast<engine::IDisposable*>(calculator)) disposable->Dispose();
        }
        calculators.clear();
    }
    // Stores the configs (assets, not owned), then CreateCalculators. Subclasses add an Initialize
    // with what their steps need and call this one first. A second call appends a second set of
    // steps: every step then runs twice.
    virtual void Initialize(const std::vector<Config*>& configs) {
        _configs = configs;
        CreateCalculators();
    }
    // One evaluation of the pipeline (once per frame by the owner).
    virtual TValue GetCombinedValue() = 0;

    // The steps, in config order.
    const std::vector<Calculator*>& Calculators() const { return calculators; }
    const std::vector<Config*>& Configs() const { return _configs; }

protected:
    // One step per config, in list order, appended. A missing config, a missing factory and a kind
    // the factory cannot make (it logs that) leave that step out; the others are made.
    virtual void CreateCalculators() {
        if (!_calculatorFactory) return;
        for (Config* config : _configs) {
            if (!config) continue;
            Calculator* calculator = _calculatorFactory->Create(config->Type());
            if (!calculator) continue;
            calculator->Initialize(config);
            calculators.push_back(calculator);
        }
    }
    // Runs every step in order on (target, result).
    void RunSteps(TValue& target, TValue& result) {
        for (Calculator* calculator : calculators) calculator->Calculate(target, result);
    }

    std::vector<Config*> _configs;
    Factory* _calculatorFactory = nullptr;
    std::vector<Calculator*> calculators;
};

} // namespace game
