/*
 * Checks a popup that shows each string raised on an event as a floating text block taken from a
 * pool. Raising the event puts a block in use at once; stepping frames then moves and fades it
 * until it goes back to the pool.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/UI/SimpleTextPopup/Scripts/SimpleTextPopup.h"
#include "game/support/TextBlockTestAccess.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/signals/GameEvent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

class SimpleTextPopupTest : public testsupport::EngineFixture {
protected:
    game::SimpleTextPopup* MakePopup() {
        auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas")->AddComponent<engine::Canvas>();
        // The popup wakes when this scope ends, at the function's return, so its event, timings
        // and template are set by then.
        engine::World::ConstructionScope scope;
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Popup", canvas->transform());
        auto* popup = object->AddComponent<game::SimpleTextPopup>();
        popup->showEvent = &event;
        popup->animationDuration = 0.5f;
        popup->animationDelay = 0.3f;
        popup->animationYOffset = 120.0f;
        popup->animationYOffsetEase = engine::Ease::Linear;
        popup->textBlockTemplate = "UI/TextBlock";
        popup->textBlockContainer = object->transform();
        return popup;
    }

    static engine::RectTransform* Rect(game::TextBlock* block) { return static_cast<engine::RectTransform*>(block->transform()); }
    static std::string TextOf(game::TextBlock* block) { return game::TextBlockTestAccess::Text(*block)->text(); }

    engine::StringEvent event;
};

TEST_F(SimpleTextPopupTest, TwoStringsFloatAtOnceInTwoEntriesFromTheOrigin) {
    game::SimpleTextPopup* popup = MakePopup();
    EXPECT_EQ(popup->pool().GetAvailableObjects().size(), 30u) << "made up front";
    event.Raise("+100");
    Step(5); // 0.08 s
    event.Raise("+200");
    // Kept in a local so the first block can still be examined after the pool has taken it back.
    // No frame has passed since the second raise, so that block is still at its starting position
    // and alpha.
    const auto used = popup->pool().GetUsedObjects();
    ASSERT_EQ(used.size(), 2u);
    EXPECT_EQ(TextOf(used[0]), "+100");
    EXPECT_EQ(TextOf(used[1]), "+200");
    EXPECT_NEAR(Rect(used[1])->anchoredPosition().y, 0.0f, 1e-4f) << "the second starts at the origin too";
    EXPECT_NEAR(used[1]->GetCanvasGroup()->alpha(), 0.0f, 1e-4f);
    EXPECT_GT(used[0]->GetCanvasGroup()->alpha(), 0.0f) << "the first is fading in";

    Step(20); // 0.4 s after the first: it is rising and fading out
    EXPECT_GT(Rect(used[0])->anchoredPosition().y, 0.0f);
    EXPECT_LT(Rect(used[0])->anchoredPosition().y, 120.0f);
    // The second text began at 0.08 s and lasts 0.5 + 0.3 = 0.8 s, so it ends at about 0.88 s; the
    // ten frames after this go past that.
    Step(28); // 0.85 s: the first (0.8 s long) is back in the pool, the second still floats
    EXPECT_EQ(popup->pool().GetUsedObjects().size(), 1u);
    EXPECT_FALSE(used[0]->gameObject()->activeSelf());
    Step(10);
    EXPECT_TRUE(popup->pool().GetUsedObjects().empty());
}

TEST_F(SimpleTextPopupTest, MoreTextsThanThePoolHoldsStillShowAndTheEventIsDroppedWithThePopup) {
    game::SimpleTextPopup* popup = MakePopup();
    for (int i = 0; i < 32; ++i) event.Raise(std::to_string(i));
    EXPECT_EQ(popup->pool().GetUsedObjects().size(), 32u);
    // Destruction is completed by the following step, so the subscriber count is read after it.
    // The final 60 frames outlast a 0.8 s float.
    engine::GameObject::Destroy(popup->gameObject());
    Step();
    EXPECT_EQ(event.SubscriberCount(), 0u);
    event.Raise("after"); // nothing left to show it, and nothing breaks
    Step(60);
}

} // namespace
