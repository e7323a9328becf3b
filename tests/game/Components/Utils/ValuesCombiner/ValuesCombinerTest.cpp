/*
 * Tests a combiner that runs a list of configured steps over a target and a result, both passed by
 * reference, so a step sees what earlier steps left in them. Configs are turned into steps through
 * a factory; the factory here also owns the steps, while the combiner hands them out as raw
 * pointers. The combiner must be given its factory before it is initialised with configs, and only
 * then evaluated. The result is carried from one evaluation to the next, while the target starts
 * afresh, and most of the expected numbers rest on that difference.
 */
#include "game/Components/Utils/ValuesCombiner/ValuesCombiner.h"

#include "engine/di/IDisposable.h"

#include <gtest/gtest.h>

#include <cctype>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Unbound has no case in StepFactory::Create, so it stands for a kind that a config may name but
// no step serves.
enum class StepKind { None = 0, Add = 1, Double = 2, MoveTarget = 3, SeekTarget = 4, Counter = 5, Unbound = 6 };

// One config per kind; `amount` is the kind's own setting.
class StepConfig : public game::BaseCalculatorConfig<StepKind> {
public:
    StepConfig(StepKind kind, float amount = 0.0f) : _kind(kind), amount(amount) {}
    StepKind Type() const override { return _kind; }

private:
    StepKind _kind;

public:
    float amount;
};

using Step = game::BaseCalculator<float, StepKind>;

// result += amount
class AddStep : public Step {
public:
    void Calculate(float&, float& result) override { result += amount; }

protected:
    // The amount is copied once at initialisation, so a later change to the config does not reach
    // this step. MoveTargetStep differs: it reads its config on every run.
    void OnInitialized() override { amount = ConfigAs<StepConfig>()->amount; }
    float amount = 0.0f;
};

class DoubleStep : public Step {
public:
    void Calculate(float&, float& result) override { result *= 2.0f; }
};

// Moves the target only.
class MoveTargetStep : public Step {
public:
    // The config is read through the step's pointer at run time, so it has to stay alive as long
    // as the combiner is evaluated.
    void Calculate(float& target, float&) override { target += ConfigAs<StepConfig>()->amount; }
};

// Steers the result onto the target.
class SeekTargetStep : public Step {
public:
    void Calculate(float& target, float& result) override { result = target; }
};

// Adds how many times it has run: its own state between evaluations. Disposable.
class CounterStep : public Step, public engine::IDisposable {
public:
    // The counter goes up before it is added, so successive runs add 1, 2, 3. From 5 that gives 6,
    // 8 and 11.
    void Calculate(float&, float& result) override { result += static_cast<float>(++runs); }
    void Dispose() override { ++disposed; }
    int runs = 0;
    int disposed = 0;
};

// Keeps ownership of the steps it creates and returns plain pointers. The tests declare it before
// the combiner, so it is destroyed after it and the pointers stay valid for the combiner's whole
// life.
class StepFactory : public game::IAbstractFactory<Step, StepKind> {
public:
    Step* Create(StepKind kind) override {
        std::unique_ptr<Step> step;
        switch (kind) {
        case StepKind::Add: step = std::make_unique<AddStep>(); break;
        case StepKind::Double: step = std::make_unique<DoubleStep>(); break;
        case StepKind::MoveTarget: step = std::make_unique<MoveTargetStep>(); break;
        case StepKind::SeekTarget: step = std::make_unique<SeekTargetStep>(); break;
        case StepKind::Counter: step = std::make_unique<CounterStep>(); break;
        // Returning here skips the push_back, so `made` never holds a null entry.
        default: return nullptr; // no binding
        }
        made.push_back(std::move(step));
        // Growth of the vector moves the unique_ptrs but not the steps they point to, so pointers
        // returned earlier remain good.
        return made.back().get();
    }
    std::vector<std::unique_ptr<Step>> made;
};

// A combiner on the usual scheme: the last result starts from a reference value on the first
// evaluation, the target starts at a fixed goal each evaluation.
class FloatCombiner : public game::ValuesCombiner<float, StepKind> {
public:
    float reference = 0.0f;
    float startingGoal = 0.0f;

    // Works on local copies that the steps change in place, then stores the result as the start of
    // the next call. Each call therefore advances the state: reading the value twice is two
    // evaluations.
    float GetCombinedValue() override {
        // The reference is read on the first evaluation only; setting it afterwards has no effect.
        if (!_isInitialized) {
            _lastResult = reference;
            _isInitialized = true;
        }
        // The target is rebuilt on every call, so moves do not pile up: goal 10 moved by 3 and
        // then sought gives 13 each time, not 13 and then 16.
        float target = startingGoal;
        float result = _lastResult;
        RunSteps(target, result);
        _lastResult = result;
        return result;
    }

private:
    float _lastResult = 0.0f;
    bool _isInitialized = false;
};

struct StepSpec {
    StepKind kind;
    float amount = 0.0f;
};

struct PipelineCase {
    const char* name;
    std::vector<StepSpec> steps;
    std::vector<float> expected; // successive evaluations, reference 5, goal 10
};

class ValuesCombinerPipelineTest : public ::testing::TestWithParam<PipelineCase> {};

// Builds the pipeline described by the parameter and evaluates it once per expected value. The
// evaluations share one combiner, so a wrong value in one frame usually shifts the later ones too.
TEST_P(ValuesCombinerPipelineTest, StepsRunInListOrderOnTheCarriedResult) {
    const PipelineCase& c = GetParam();
    // Owns the configs, while `list` holds the plain pointers that the combiner takes. The steps
    // may read their configs during evaluation, so this vector lives to the end of the test.
    std::vector<std::unique_ptr<StepConfig>> configs;
    std::vector<game::BaseCalculatorConfig<StepKind>*> list;
    for (const StepSpec& spec : c.steps) {
        configs.push_back(std::make_unique<StepConfig>(spec.kind, spec.amount));
        list.push_back(configs.back().get());
    }
    StepFactory factory;
    FloatCombiner combiner;
    combiner.reference = 5.0f;
    combiner.startingGoal = 10.0f;
    combiner.Construct(&factory);
    combiner.Initialize(list);
    for (std::size_t frame = 0; frame < c.expected.size(); ++frame) {
        EXPECT_FLOAT_EQ(combiner.GetCombinedValue(), c.expected[frame]) << c.name << ", evaluation " << frame;
    }
}

// Worked from reference 5: add 1 then double is (5+1)*2 = 12, then (12+1)*2 = 26, whereas double
// then add is 5*2+1 = 11, then 23. Two counters give 5+1+1 = 7, then 7+2+2 = 11; one count shared
// between them would already give 5+1+2 = 8 on the first evaluation.
INSTANTIATE_TEST_SUITE_P(
    Pipelines, ValuesCombinerPipelineTest,
    ::testing::Values(PipelineCase{"empty keeps the last result", {}, {5.0f, 5.0f, 5.0f}},
                      PipelineCase{"add carries over frames", {{StepKind::Add, 1.0f}}, {6.0f, 7.0f}},
                      PipelineCase{"add then double", {{StepKind::Add, 1.0f}, {StepKind::Double}}, {12.0f, 26.0f}},
                      PipelineCase{"double then add", {{StepKind::Double}, {StepKind::Add, 1.0f}}, {11.0f, 23.0f}},
                      PipelineCase{"a moved target alone changes nothing", {{StepKind::MoveTarget, 3.0f}}, {5.0f, 5.0f}},
                      PipelineCase{"goal picked before steering", {{StepKind::MoveTarget, 3.0f}, {StepKind::SeekTarget}}, {13.0f, 13.0f}},
                      PipelineCase{"goal picked after steering is unseen", {{StepKind::SeekTarget}, {StepKind::MoveTarget, 3.0f}}, {10.0f, 10.0f}},
                      PipelineCase{"two steps of one kind both run", {{StepKind::Add, 1.0f}, {StepKind::Add, 2.0f}}, {8.0f, 11.0f}},
                      PipelineCase{"a step keeps its own state", {{StepKind::Counter}}, {6.0f, 8.0f, 11.0f}},
                      PipelineCase{"same-kind steps keep separate state", {{StepKind::Counter}, {StepKind::Counter}}, {7.0f, 11.0f}},
                      PipelineCase{"an unbound kind is left out", {{StepKind::Unbound}, {StepKind::Add, 1.0f}}, {6.0f, 7.0f}}),
    [](const ::testing::TestParamInfo<PipelineCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, and the
        // names must be unique, so two cases must not differ only in punctuation or spaces.
        std::string name = info.param.name;
        for (char& ch : name) {
            // The cast matters because std::isalnum is undefined for negative values, which a
            // plain char can hold.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST(ValuesCombinerTest, StepsAreMadeInConfigOrderAndInitialisedWithTheirConfig) {
    StepConfig add(StepKind::Add, 1.0f);
    StepConfig unbound(StepKind::Unbound);
    StepConfig twice(StepKind::Double);
    StepFactory factory;
    FloatCombiner combiner;
    combiner.Construct(&factory);
    // Four entries go in and two steps come out: the null config and the unbound kind are both
    // skipped, without leaving gaps in the list.
    combiner.Initialize({&add, nullptr, &unbound, &twice});
    ASSERT_EQ(combiner.Calculators().size(), 2u);
    EXPECT_EQ(combiner.Calculators()[0]->GetConfig(), &add);
    EXPECT_EQ(combiner.Calculators()[1]->GetConfig(), &twice);
}

TEST(ValuesCombinerTest, InitialisingTwiceAppendsASecondSetOfSteps) {
    StepConfig add(StepKind::Add, 1.0f);
    StepFactory factory;
    FloatCombiner combiner;
    combiner.Construct(&factory);
    combiner.Initialize({&add});
    combiner.Initialize({&add});
    EXPECT_EQ(combiner.Calculators().size(), 2u);
    // The reference is left at 0, so the two add steps give 0+1+1 = 2 in a single evaluation.
    EXPECT_FLOAT_EQ(combiner.GetCombinedValue(), 2.0f);
}

TEST(ValuesCombinerTest, WithoutAFactoryNoStepIsMade) {
    StepConfig add(StepKind::Add, 1.0f);
    FloatCombiner combiner;
    combiner.reference = 4.0f;
    // Construct is not called, so there is no factory to ask; initialising must cope with that and
    // leave the combiner returning its reference.
    combiner.Initialize({&add});
    EXPECT_TRUE(combiner.Calculators().empty());
    EXPECT_FLOAT_EQ(combiner.GetCombinedValue(), 4.0f);
}

TEST(ValuesCombinerTest, DisposeDisposesTheDisposableStepsOnceAndForgetsAll) {
    StepConfig counter(StepKind::Counter);
    StepConfig add(StepKind::Add, 1.0f);
    StepFactory factory;
    FloatCombiner combiner;
    combiner.Construct(&factory);
    combiner.Initialize({&counter, &add});
    // The pointer is taken before disposal because the combiner then empties its list. The factory
    // still owns the step, so its counter can be read afterwards.
    auto* made = dynamic_cast<CounterStep*>(combiner.Calculators()[0]);
    ASSERT_NE(made, nullptr);
    combiner.Dispose();
    // The second call must find nothing left to dispose, which is why the count below stays at 1.
    combiner.Dispose();
    EXPECT_EQ(made->disposed, 1);
    EXPECT_TRUE(combiner.Calculators().empty());
    EXPECT_FLOAT_EQ(combiner.GetCombinedValue(), 0.0f);
}

} // namespace
