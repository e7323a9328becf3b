/*
 * Runs the two sample popups from their template assets, through the events that open them and the
 * buttons that close them. SetUp gives a PopupInitializer its container asset and pool and injects
 * it; the tests then pick the created popups by index, raise the events and follow the alpha of
 * the canvas groups as they fade. The first popup's close button also opens the second, so the two
 * are followed together.
 */
#include "game/Modules/UIModule/UiModuleFixture.h"

#include "game/Modules/UIModule/Scripts/Popups/OtherPopup.h"
#include "game/Modules/UIModule/Scripts/Popups/OtherPopupWithParams.h"
#include "game/Modules/UIModule/Scripts/Popups/OtherPopupWithParamsEvent.h"
#include "game/Modules/UIModule/Scripts/Popups/PopupContainer.h"
#include "game/Modules/UIModule/Scripts/Popups/PopupInitializer.h"
#include "game/support/OtherPopupTestAccess.h"
#include "game/support/OtherPopupWithParamsTestAccess.h"
#include "game/support/PopupInitializerTestAccess.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {

// The sample popups as the game's container makes them.
class TemplatePopupsTest : public uimodule::UiModuleFixture {
protected:
    void SetUp() override {
        UiModuleFixture::SetUp();
        engine::GameObject* pool = MakeUiObject("PopupPool");
        // The scope stays open until SetUp returns, so the popup container, the pool and the
        // injection are all in place on the initializer before it closes.
        engine::World::ConstructionScope scope;
        initializer = engine::GameObject::Create("PopupInitializer")->AddComponent<game::PopupInitializer>();
        game::PopupInitializerTestAccess::SetPopupContainer(*initializer, engine::AssetRegistry::Load<game::PopupContainer>("UI/Templates/TemplatePopups"));
        game::PopupInitializerTestAccess::SetPopupPool(*initializer, pool->transform());
        container.Inject(initializer);
    }

    template <typename T>
    T* Created(std::size_t index) {
        // The index follows the order of creation, with OtherPopup at 0 and OtherPopupWithParams
        // at 1; at() throws when the index is out of range.
        return initializer->createdPopups().at(index)->GetComponent<T>();
    }

    engine::DiContainer container;
    game::PopupInitializer* initializer = nullptr;
};

TEST_F(TemplatePopupsTest, TheFirstPopupsCloseButtonOpensTheSecondWithSample999WhileItFadesOut) {
    ASSERT_EQ(initializer->createdPopups().size(), 2u);
    auto* other = Created<game::OtherPopup>(0);
    auto* withParams = Created<game::OtherPopupWithParams>(1);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(withParams, nullptr);
    EXPECT_FLOAT_EQ(other->canvasGroup()->alpha(), 0.0f);

    engine::AssetRegistry::Load<engine::VoidEvent>("UI/Templates/event_ShowOtherPopup")->Raise();
    StepSeconds(0.6f);
    ASSERT_FLOAT_EQ(other->canvasGroup()->alpha(), 1.0f);

    game::OtherPopupTestAccess::CloseBtn(*other)->Press();
    // The text is read without stepping a frame, so the parameters must be applied during the
    // press itself.
    EXPECT_EQ(game::OtherPopupWithParamsTestAccess::Text(*withParams)->text(), "Sample 999");
    StepSeconds(0.25f);
    EXPECT_GT(other->canvasGroup()->alpha(), 0.0f);
    EXPECT_LT(other->canvasGroup()->alpha(), 1.0f) << "the first popup fades out";
    EXPECT_GT(withParams->canvasGroup()->alpha(), 0.0f) << "while the second fades in";
    // 0.25 + 0.35 = 0.6 s after the press both fades have to be over.
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(other->canvasGroup()->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(withParams->canvasGroup()->alpha(), 1.0f);

    game::OtherPopupTestAccess::CloseBtn(*other)->Press();
    EXPECT_FLOAT_EQ(withParams->canvasGroup()->alpha(), 1.0f) << "a hidden popup's close button is no longer followed";

    game::OtherPopupWithParamsTestAccess::CloseBtn(*withParams)->Press();
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(withParams->canvasGroup()->alpha(), 0.0f);
    // The message is streamed only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TemplatePopupsTest, TheParamsPopupShowsWhateverItsEventCarries) {
    auto* withParams = Created<game::OtherPopupWithParams>(1);
    auto* event = engine::AssetRegistry::Load<game::OtherPopupWithParamsEvent>("UI/Templates/event_ShowPopup");
    EXPECT_EQ(event->Data.Param, "Sample");
    // The first entry names std::tuple so that the element type can be deduced for the others. The
    // text is the parameter, a space and the id; an empty parameter keeps the space, which gives "
    // 0".
    for (const auto& [param, id, shown] : {std::tuple{"Sample", 999, "Sample 999"}, {"Level", -3, "Level -3"}, {"", 0, " 0"}}) {
        event->Raise(game::OtherPopupWithParamsData(param, id));
        EXPECT_EQ(game::OtherPopupWithParamsTestAccess::Text(*withParams)->text(), shown);
    }
}

} // namespace
