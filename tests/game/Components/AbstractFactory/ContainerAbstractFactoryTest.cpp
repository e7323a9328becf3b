/*
 * Checks a factory that turns a parameter value into an object by resolving the container binding
 * stored under that value as its id. The fixture binds two shapes with different lifetimes and the
 * factory itself, so the tests reach it through its interface, as a client would. Since each
 * Create goes back to the container, bindings added later are seen by a factory that already
 * exists.
 */
#include "game/Components/Helpers/HeadlessGameFixture.h"

#include "game/Components/AbstractFactory/Implementations/ContainerAbstractFactory.h"

#include "engine/core/EnumNames.h"
#include "engine/di/DiContainer.h"

using namespace engine;
using namespace game;

namespace factorytest {

// Star is left unbound by SetUp so that the failure test has a valid value with no binding.
ENGINE_ENUM(Shape, Round = 0, Square = 1, Star = 2)

class IShape {
public:
    virtual ~IShape() = default;
};
class RoundShape : public IShape {};
class SquareShape : public IShape {};

class ContainerAbstractFactoryTest : public helperstest::HeadlessGameFixture {
protected:
    void SetUp() override {
        HeadlessGameFixture::SetUp();
        container.Bind<IShape>().To<RoundShape>().WithId(Shape::Round).AsSingle();
        container.Bind<IShape>().To<SquareShape>().WithId(Shape::Square).AsTransient();
        // FromConstructor names the constructor signature to use: the factory is built with a
        // pointer to the container it will resolve from.
        container.Bind<IAbstractFactory<IShape, Shape>>().To<ContainerAbstractFactory<IShape, Shape>>()
            .FromConstructor<DiContainer*>().AsSingle();
    }
    DiContainer container;
};

TEST_F(ContainerAbstractFactoryTest, MakesTheMemberBoundUnderTheValueAndResolvesEachTime) {
    auto* factory = container.Resolve<IAbstractFactory<IShape, Shape>>();
    ASSERT_NE(factory, nullptr);
    IShape* round = factory->Create(Shape::Round);
    EXPECT_NE(dynamic_cast<RoundShape*>(round), nullptr);
    EXPECT_EQ(factory->Create(Shape::Round), round); // a single binding: the same object
    IShape* square = factory->Create(Shape::Square);
    EXPECT_NE(dynamic_cast<SquareShape*>(square), nullptr);
    EXPECT_NE(factory->Create(Shape::Square), square); // a transient binding: a new one
}

TEST_F(ContainerAbstractFactoryTest, FailuresLogAndGiveNothing) {
    auto* factory = container.Resolve<IAbstractFactory<IShape, Shape>>();
    EXPECT_EQ(factory->Create(Shape::Star), nullptr);
    EXPECT_EQ(CountLogs(LogLevel::Warning, "No binding found for factorytest::IShape with param Star"), 1);

    // Star now has a binding, but one that produces null. That moves the outcome from the warning
    // about a missing binding to the error about a failed resolve, so the two causes stay distinct
    // in the log.
    container.Bind<IShape>().WithId(Shape::Star).FromFactory([](DiContainer&) -> IShape* { return nullptr; });
    EXPECT_EQ(factory->Create(Shape::Star), nullptr);
    EXPECT_EQ(CountLogs(LogLevel::Error, "Failed to resolve factorytest::IShape with param Star"), 1);

    // Pointer parameters can be null, unlike enum values, and such a call ends with its own error
    // message.
    ContainerAbstractFactory<IShape, const char*> byName(&container);
    EXPECT_EQ(byName.Create(nullptr), nullptr);
    EXPECT_EQ(CountLogs(LogLevel::Error, "Param is null"), 1);
    ContainerAbstractFactory<IShape, std::string> byText(&container);
    // Bound after byText was constructed and under a string literal, yet found through a
    // std::string parameter with the same text.
    container.Bind<IShape>().To<RoundShape>().WithId("round").AsSingle();
    EXPECT_NE(byText.Create("round"), nullptr);
    EXPECT_EQ(byText.Create("oval"), nullptr);
    EXPECT_EQ(CountLogs(LogLevel::Warning, "with param oval"), 1);
}

} // namespace factorytest
