/*
 * Checks a pipeline that turns a list of configs into processors and runs them, in that order,
 * over objects. The modifier gets its processors through a factory backed by the container, picked
 * by the config's effect, and a processor reads its config while marking a sheet. The fixture
 * binds processors for two effects and leaves a third without one, so the tests can follow the
 * marks, the log and the disposal counts.
 */
#include "engine/support/TestFolders.h"

#include "game/Components/AbstractFactory/Implementations/ContainerAbstractFactory.h"
#include "game/Components/Utils/ObjectModifier/ObjectModifier.h"

#include "engine/core/EnumNames.h"
#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace modifiertest {

ENGINE_ENUM(Effect, None = 0, Paint = 1, Stamp = 2, Unbound = 3)

// What the pipeline works on: a journal of the effects applied, in order.
struct Sheet {
    std::vector<std::string> marks;
};

// Each effect makes a distinct C++ type, which is what lets MarkProcessor tell the configs apart
// with dynamic_cast. Type() gives the effect under which a processor is looked up.
template <Effect E>
class EffectConfig : public game::BaseObjectProcessorConfig<Effect> {
public:
    explicit EffectConfig(std::string label) : label(std::move(label)) {}
    Effect Type() const override { return E; }
    std::string label;
};
using PaintConfig = EffectConfig<Effect::Paint>;
using StampConfig = EffectConfig<Effect::Stamp>;
using UnboundConfig = EffectConfig<Effect::Unbound>;

// Marks the sheet with its config's label; counts its disposals.
class MarkProcessor : public game::BaseObjectProcessor<Sheet, Effect> {
public:
    // Reads the label at the time of processing, so the config has to live as long as the
    // processor uses it. The sheet must not be null; the modifier skips null objects before
    // getting here.
    void Process(Sheet* sheet) override {
        const auto* labelled = dynamic_cast<const PaintConfig*>(config());
        const auto* stamped = dynamic_cast<const StampConfig*>(config());
        sheet->marks.push_back(labelled ? labelled->label : stamped ? stamped->label : "?");
    }
    void Dispose() override {
        // Counted before the base call, which clears the config.
        ++disposals;
        BaseObjectProcessor::Dispose();
    }
    int disposals = 0;
};

using Modifier = game::ObjectModifier<Sheet, Effect>;
using Factory = game::IAbstractFactory<game::BaseObjectProcessor<Sheet, Effect>, Effect>;

class ObjectModifierTest : public ::testing::Test {
protected:
    // The factory is shared, while modifiers and processors are transient: two configs of the same
    // effect must not end up with one processor, since each processor holds a single config.
    // Unbound gets no binding here.
    void SetUp() override {
        container.Bind<Factory>().To<game::ContainerAbstractFactory<game::BaseObjectProcessor<Sheet, Effect>, Effect>>()
            .FromConstructor<engine::DiContainer*>().AsSingle();
        container.Bind<Modifier>().AsTransient();
        container.Bind<game::BaseObjectProcessor<Sheet, Effect>>().To<MarkProcessor>().WithId(Effect::Paint).AsTransient();
        container.Bind<game::BaseObjectProcessor<Sheet, Effect>>().To<MarkProcessor>().WithId(Effect::Stamp).AsTransient();
    }

    static MarkProcessor* At(const Modifier& modifier, std::size_t index) {
        // The cast holds because both processor bindings in SetUp make a MarkProcessor.
        return static_cast<MarkProcessor*>(modifier.Processors().at(index));
    }

    engine::DiContainer container;
    PaintConfig red{"red"};
    PaintConfig blue{"blue"};
    StampConfig star{"star"};
    UnboundConfig ghost{"ghost"};
};

TEST_F(ObjectModifierTest, ProcessorsRunInConfigOrderOnEveryObject) {
    testsupport::LogCapture log(engine::LogLevel::Info);
    Modifier* modifier = container.Resolve<Modifier>();
    ASSERT_NE(modifier, nullptr);
    modifier->Initialize({&star, &red, &blue});

    ASSERT_EQ(modifier->Processors().size(), 3u);
    EXPECT_EQ(modifier->Processors()[0]->Type(), Effect::Stamp);
    EXPECT_EQ(modifier->Processors()[1]->Type(), Effect::Paint);
    EXPECT_TRUE(log.Has({"CreateProcessors: 3"}));
    // Every config gets a processor of its own.
    EXPECT_NE(At(*modifier, 1), At(*modifier, 2));

    Sheet first;
    Sheet second;
    // The null in the middle must be skipped without stopping the run.
    Sheet* sheets[] = {&first, nullptr, &second};
    modifier->ProcessObjects(sheets);
    EXPECT_EQ(first.marks, (std::vector<std::string>{"star", "red", "blue"}));
    EXPECT_EQ(second.marks, first.marks);
    // Each component that asks gets a modifier of its own.
    EXPECT_NE(container.Resolve<Modifier>(), modifier);
}

TEST_F(ObjectModifierTest, CreatingAgainAppendsASecondSet) {
    testsupport::LogCapture log(engine::LogLevel::Info);
    Modifier* modifier = container.Resolve<Modifier>();
    modifier->Initialize({&red, &star});
    // Walks the stored configs again and appends to the processors already there, so the log
    // reports the total, 4, and one object goes through both sets.
    modifier->CreateProcessors();
    ASSERT_EQ(modifier->Processors().size(), 4u);
    EXPECT_TRUE(log.Has({"CreateProcessors: 2"}));
    EXPECT_TRUE(log.Has({"CreateProcessors: 4"}));
    Sheet sheet;
    modifier->ProcessObject(&sheet);
    EXPECT_EQ(sheet.marks, (std::vector<std::string>{"red", "star", "red", "star"}));
}

TEST_F(ObjectModifierTest, AKindWithoutAProcessorIsSkipped) {
    testsupport::LogCapture log(engine::LogLevel::Info);
    Modifier* modifier = container.Resolve<Modifier>();
    // Four configs give two processors: Unbound has no binding and the null entry is passed over,
    // and neither stops star from being created.
    modifier->Initialize({&red, &ghost, nullptr, &star});
    ASSERT_EQ(modifier->Processors().size(), 2u);
    EXPECT_TRUE(log.Has({"No binding found for", "with param Unbound"}));
    EXPECT_TRUE(log.Has({"CreateProcessors: 2"}));
    Sheet sheet;
    modifier->ProcessObject(&sheet);
    EXPECT_EQ(sheet.marks, (std::vector<std::string>{"red", "star"}));
}

TEST_F(ObjectModifierTest, AddAndRemoveWorkOnOneProcessor) {
    Modifier* modifier = container.Resolve<Modifier>();
    modifier->Initialize({&red, &star, &blue});
    MarkProcessor* firstPaint = At(*modifier, 0);
    MarkProcessor* secondPaint = At(*modifier, 2);

    testsupport::LogCapture log(engine::LogLevel::Info);
    // The list goes from red, star, blue to red, star, blue, star. Removing Paint then takes index
    // 0, and blue moves from index 2 to 1.
    modifier->AddProcessor(&star);
    EXPECT_EQ(modifier->Processors().size(), 4u);
    EXPECT_FALSE(log.Has({"CreateProcessors"}));

    modifier->RemoveProcessor(Effect::Paint); // only the first paint goes
    ASSERT_EQ(modifier->Processors().size(), 3u);
    EXPECT_EQ(firstPaint->disposals, 1);
    EXPECT_EQ(secondPaint->disposals, 0);
    EXPECT_EQ(modifier->Processors()[1], secondPaint);
    modifier->RemoveProcessor(Effect::None); // nothing of that kind: nothing happens
    EXPECT_EQ(modifier->Processors().size(), 3u);

    Sheet sheet;
    modifier->ProcessObject(&sheet);
    EXPECT_EQ(sheet.marks, (std::vector<std::string>{"star", "blue", "star"}));
}

TEST_F(ObjectModifierTest, DisposeReleasesEveryProcessorAndTheConfigs) {
    Modifier* modifier = container.Resolve<Modifier>();
    modifier->Initialize({&red, &star});
    // Fetched first, because Dispose empties the list; the processor objects are still read
    // afterwards.
    MarkProcessor* paint = At(*modifier, 0);
    MarkProcessor* stamp = At(*modifier, 1);
    modifier->Dispose();
    EXPECT_TRUE(modifier->Processors().empty());
    EXPECT_TRUE(modifier->Configs().empty());
    EXPECT_EQ(paint->disposals, 1);
    EXPECT_EQ(stamp->disposals, 1);
    EXPECT_EQ(paint->config(), nullptr);
    Sheet sheet;
    modifier->ProcessObject(&sheet);
    EXPECT_TRUE(sheet.marks.empty());
    modifier->Dispose(); // again: harmless
}

TEST_F(ObjectModifierTest, ItsLifetimeEndsWithItsContainer) {
    auto scene = container.CreateChild();
    scene->Bind<Modifier>().AsTransient();
    Modifier* modifier = scene->Resolve<Modifier>();
    // A weak pointer watches the lifetime without extending it. The modifier is bound in the child
    // container, so disposing the child alone ends it.
    std::weak_ptr<const void> lifetime = modifier->Lifetime();
    EXPECT_FALSE(lifetime.expired());
    scene->Dispose();
    EXPECT_TRUE(lifetime.expired());
}

} // namespace modifiertest
