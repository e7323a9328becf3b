/*
 * Checks the order in which registered elements are called around a canvas update's layout pass,
 * and that an inactive tween animation stays without a tween. Recorders write their callbacks to a
 * journal shared within the test, which is then compared with the expected sequence. Elements are
 * registered first and called by the next Step, after which their registration has ended. The
 * registry is static, so it is cleared around each test.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TweenAnimationComponent.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <string>
#include <vector>

namespace {

// Notes every callback, and the height its watched rect had at that moment.
class Recorder : public engine::ICanvasElement {
public:
    Recorder(std::string name, std::vector<std::string>& journal, engine::RectTransform* watched = nullptr)
        : _name(std::move(name)), _journal(journal), _watched(watched) {}
    void Rebuild(engine::CanvasUpdate executing) override {
        std::string line = _name + (executing == engine::CanvasUpdate::PreLayout ? ":pre" : ":post");
        // The height is cut to a whole number, so 30.0 is noted as "30" and the expected lines
        // stay simple.
        if (_watched) line += ":" + std::to_string(static_cast<int>(_watched->rect().height));
        _journal.push_back(line);
        // This runs in the middle of an update, when the registry must refuse; the answer is kept
        // for the test to read.
        if (registerDuring) registered = engine::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
        if (unregisterOther) engine::CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(unregisterOther);
    }
    void LayoutComplete() override { _journal.push_back(_name + ":complete"); }

    bool registerDuring = false;
    // Starts as true, so false can only come from a refused registration.
    bool registered = true;
    ICanvasElement* unregisterOther = nullptr;

private:
    std::string _name;
    // The journal belongs to the fixture and must outlive the recorder.
    std::vector<std::string>& _journal;
    engine::RectTransform* _watched;
};

class CanvasUpdateRegistryTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::CanvasUpdateRegistry::Clear();
    }
    void TearDown() override {
        // The recorders are locals of the test body and are gone by now, so their entries are
        // dropped before the base fixture is torn down.
        engine::CanvasUpdateRegistry::Clear();
        UiFixture::TearDown();
    }
    std::vector<std::string> journal;
};

TEST_F(CanvasUpdateRegistryTest, ElementsAreCalledOnceAroundThePendingLayoutsInRegistrationOrder) {
    // A list whose height its layout sets only in the layout pass.
    auto* list = MakeRect("List", MakeCanvas()->rectTransform());
    auto* group = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    (void)group;
    auto* fitter = list->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* row = MakeRect("Row", list);
    row->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(30.0f);
    // Settles the layout first, so the height of 0 set next is a known start that only the coming
    // layout pass turns into 30.
    Step();
    list->SetSizeDelta({100.0f, 0.0f});
    engine::LayoutRebuilder::MarkLayoutForRebuild(list);
    Recorder a("a", journal, list), b("b", journal, list);
    EXPECT_TRUE(engine::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(&a));
    engine::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(&b);
    // A repeated registration adds no entry and leaves a in its place ahead of b.
    engine::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(&a);
    EXPECT_EQ(engine::CanvasUpdateRegistry::PendingCount(), 2u);
    // The second frame adds nothing to the journal, which shows that a registration lasts for one
    // update.
    Step(2);
    // Both elements finish one phase before the next begins. The height is 0 before the layout
    // pass and 30 after it, the preferred height of the single row.
    const std::vector<std::string> expected = {"a:pre:0", "b:pre:0", "a:post:30", "b:post:30", "a:complete", "b:complete"};
    EXPECT_EQ(journal, expected);
}

TEST_F(CanvasUpdateRegistryTest, UnregisteredElementsAreSkippedAndRegistrationsDuringTheUpdateAreRefused) {
    Recorder a("a", journal), b("b", journal), c("c", journal);
    a.registerDuring = true;
    a.unregisterOther = &b; // b is switched off by a's callback before its turn
    engine::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(&a);
    engine::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(&b);
    engine::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(&c);
    engine::CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(&c);
    EXPECT_FALSE(engine::CanvasUpdateRegistry::IsRebuildingLayout());
    Step();
    EXPECT_FALSE(a.registered);
    // c was removed before the update and b during a's first callback, so neither leaves a line,
    // while a still goes through all its phases.
    const std::vector<std::string> expected = {"a:pre", "a:post", "a:complete"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(engine::CanvasUpdateRegistry::PendingCount(), 0u);
}

TEST_F(CanvasUpdateRegistryTest, AnInactiveTweenAnimationBuildsNoTween) {
    engine::TweenAnimationSettings settings;
    settings.isActive = false;
    auto* animation = Make<engine::TweenAnimationComponent>("Pulse");
    animation->SetSettings(settings);
    Step();
    // Explicit calls do not override the inactive setting: no tween is made, and the getter gives
    // null.
    animation->Play();
    animation->Restart();
    Step();
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(animation->tween(), nullptr);
}

} // namespace
