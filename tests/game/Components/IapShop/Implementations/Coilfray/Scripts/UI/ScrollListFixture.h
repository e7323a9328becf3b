#pragma once

#include "engine/ui/UiFixture.h"

#include "engine/async/RoutineScheduler.h"
#include "engine/core/FrameLoop.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/EventData.h"

#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/MagenticList/CustomScrollRect.h"

namespace scrolltest {

// The interface fixture with routines and the canvas-element queue, and a 400 x 400 scroll view at
// screen (100, 100) on an overlay canvas (its own rectangle is the viewport), whose content hangs
// from the view's upper-left corner. Pointer events are handed to the components directly, in
// screen pixels.
class ScrollListFixture : public uitest::UiFixture {
protected:
    static constexpr float VIEW = 400.0f;

    void SetUp() override {
        UiFixture::SetUp();
        engine::CanvasUpdateRegistry::Clear();
        engine::FrameLoop::AddSystem(engine::FramePhase::Routines, [] { engine::RoutineScheduler::ResumeFrameRoutines(); });
        canvas = MakeCanvas();
        view = Place(MakeRect("View", canvas->rectTransform()), 100.0f, 100.0f, VIEW, VIEW);
        content = MakeRect("Content", view);
        content->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        content->SetPivot({0.0f, 1.0f});
        content->SetSizeDelta({VIEW, 1200.0f});
        content->SetAnchoredPosition({});
    }

    void TearDown() override {
        UiFixture::TearDown();
        engine::RoutineScheduler::Reset();
        engine::CanvasUpdateRegistry::Clear();
    }

    game::CustomScrollRect* MakeScroll() {
        auto* scroll = view->gameObject()->AddComponent<game::CustomScrollRect>();
        scroll->SetContent(content);
        return scroll;
    }

    // Destroys at once (the frame's end would do it otherwise).
    template <typename T>
    static void Drop(T* doomed) {
        engine::GameObject::Destroy(doomed);
        engine::World::Instance().FlushDestroyed();
    }

    // Steps `seconds` of frames of `dt` each.
    static void Run(float seconds, float dt = 0.02f) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) engine::FrameLoop::Step(dt);
    }

    static engine::PointerEventData Pointer(float x, float y, engine::PointerButton button = engine::PointerButton::Left) {
        engine::PointerEventData data;
        data.button = button;
        data.position = {x, y};
        data.pressPosition = {x, y};
        return data;
    }

    // Press at `from`, begin dragging and move to `to` (one drag event), without releasing.
    template <typename Handler>
    static void DragTo(Handler& handler, engine::Vector2 from, engine::Vector2 to) {
        engine::PointerEventData data = Pointer(from.x, from.y);
        handler.OnInitializePotentialDrag(data);
        handler.OnBeginDrag(data);
        data.position = to;
        handler.OnDrag(data);
    }

    template <typename Handler>
    static void EndDrag(Handler& handler, engine::Vector2 at) {
        engine::PointerEventData data = Pointer(at.x, at.y);
        handler.OnEndDrag(data);
    }

    engine::Canvas* canvas = nullptr;
    engine::RectTransform* view = nullptr;
    engine::RectTransform* content = nullptr;
};

} // namespace scrolltest
