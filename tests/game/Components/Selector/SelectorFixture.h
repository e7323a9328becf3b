/*
 * Gives the selector tests a carousel they can drive by hand and a container that builds the
 * effect pipeline. MakeItem makes single items for testing effects; MakeScroller builds a whole
 * carousel, whose items are spawned by TestScroller when it is initialised. Time moves when a test
 * calls Frame, which steps the engine, or Tick, which steps one carousel. Options such as
 * withButtons have to be set before MakeScroller, because it reads them while building.
 */
#pragma once

#include "engine/ui/EventFixture.h"

#include "game/Components/Selector/Core/BaseScrollItem.h"
#include "game/Components/Selector/Core/UIScroller.h"
#include "game/Components/Selector/Core/Utils/EventPassThrough.h"
#include "game/Components/Utils/UtilsInstaller.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>
#include <vector>

namespace selectortest {

// A carousel item whose rectangle and canvas group can be left out.
class TestItem : public game::BaseScrollItem {
public:
    // Reports no rectangle on request although the transform is still one, so tests can follow the
    // path for a missing rectangle.
    engine::RectTransform* ItemRect() const override { return withRect ? dynamic_cast<engine::RectTransform*>(transform()) : nullptr; }
    // Looked up on each call, so an item made without a group returns null.
    engine::CanvasGroup* ItemCanvasGroup() const override { return gameObject()->GetComponent<engine::CanvasGroup>(); }

    bool withRect = true;
};

// A carousel that places `count` items at i x spacing - firstOffset x spacing.
class TestScroller : public game::UIScroller {
public:
    int count = 3;
    int firstOffset = 1;

    // Runs one frame step of the carousel alone (no other system).
    void Tick() { Update(); }
    using UIScroller::FindClosestItemToCenter;
    using UIScroller::ComputeSpacingIfNeeded;
    using UIScroller::ApplyProcessorsToItems;
    using UIScroller::SetCurrentItemIndex;

protected:
    void SpawnItems() override {
        for (int i = 0; i < count; ++i) {
            engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Item" + std::to_string(i), ItemContainer());
            object->AddComponent<engine::CanvasGroup>();
            auto* item = object->AddComponent<TestItem>();
            // With the defaults, three items at spacing 1, the values are -1, 0 and 1. The item at
            // index firstOffset is the one at 0, the centre.
            item->SetScrollValue(static_cast<float>(i - firstOffset) * ItemSpacing());
            AddScrollItem(item);
        }
        // Comes after the loop because an index set on an empty carousel ends up as 0.
        SetCurrentItemIndex(firstOffset);
    }
};

// The interface fixture with the item effect pipeline installed in a container.
class SelectorFixture : public uitest::EventFixture {
protected:
    static constexpr float TICK = 1.0f / 64.0f; // exact in binary, so frame-time comparisons are exact

    void SetUp() override {
        EventFixture::SetUp();
        installerObject = engine::GameObject::Create("Installers");
        auto* installer = installerObject->AddComponent<game::UtilsInstaller>();
        // A new container for each test, so no pipeline carries over from one to the next.
        container = std::make_unique<engine::DiContainer>();
        container->Install(*installer);
    }

    void TearDown() override {
        EventFixture::TearDown();
        // Released after the base teardown, so that what the container handed out stays usable
        // while that runs.
        container.reset();
    }

    static void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::FrameLoop::Step(TICK);
    }

    // A curve through the points, straight between them.
    static engine::AnimationCurve Line(std::vector<std::pair<float, float>> points) {
        engine::AnimationCurve curve;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Stays 0 for a key with no neighbour on that side, as at both ends of the curve.
            float slopeIn = 0.0f;
            float slopeOut = 0.0f;
            // Two neighbouring keys are joined by a straight line when the slopes facing each
            // other both equal the slope between them. For (-1, 0), (0, 1), (1, 0.2) the middle
            // key gets 1 on its left and -0.8 on its right. Neighbouring points need different x
            // values, or this divides by zero.
            if (i > 0) slopeIn = (points[i].second - points[i - 1].second) / (points[i].first - points[i - 1].first);
            if (i + 1 < points.size()) slopeOut = (points[i + 1].second - points[i].second) / (points[i + 1].first - points[i].first);
            curve.AddKey(engine::Keyframe{points[i].first, points[i].second, slopeIn, slopeOut});
        }
        return curve;
    }

    // A free-standing item under the canvas.
    TestItem* MakeItem(const std::string& name, float scrollValue, bool withGroup = true) {
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>(name, canvas->rectTransform());
        if (withGroup) object->AddComponent<engine::CanvasGroup>();
        auto* item = object->AddComponent<TestItem>();
        item->SetScrollValue(scrollValue);
        return item;
    }

    // A carousel of `count` items with the given effects, its item container `width` wide, injected
    // (so its pipeline is made) and initialised.
    TestScroller* MakeScroller(int count, std::vector<const game::ScrollItemProcessorConfig*> configs, float width = 400.0f,
                               bool looping = false, int firstOffset = 1) {
        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Carousel", canvas->rectTransform());
        // The cast holds because the object was created with a RectTransform as its transform.
        auto* rootRect = static_cast<engine::RectTransform*>(root->transform());
        // Drags are measured against the container's width, so at the default 400 a drag of 40
        // pixels is worth 0.1 scroll units.
        rootRect->SetSizeDelta({width, 300.0f});
        engine::GameObject* items = engine::GameObject::CreateWith<engine::RectTransform>("Items", rootRect);
        auto* itemsRect = static_cast<engine::RectTransform*>(items->transform());
        itemsRect->SetSizeDelta({width, 300.0f});
        auto* scroller = root->AddComponent<TestScroller>();
        // Count and offset are read by SpawnItems during Initialize, so they have to be set before
        // it.
        scroller->count = count;
        scroller->firstOffset = firstOffset;
        scroller->SetLooping(looping);
        scroller->SetItemContainer(itemsRect);
        scroller->SetConfigs(std::move(configs));
        // Each call replaces both pointers, so after a second carousel is built they refer to its
        // buttons, not the first one's.
        if (withButtons) {
            next = engine::GameObject::CreateWith<engine::RectTransform>("Next", rootRect)->AddComponent<game::EventPassThrough>();
            previous = engine::GameObject::CreateWith<engine::RectTransform>("Previous", rootRect)->AddComponent<game::EventPassThrough>();
            scroller->SetNextButton(next);
            scroller->SetPreviousButton(previous);
        }
        // Comes before Initialize, which needs the pipeline that injection provides.
        container->InjectGameObject(root);
        scroller->Initialize();
        return scroller;
    }

    static std::vector<float> Values(const game::UIScroller& scroller) {
        std::vector<float> values;
        // An item that is gone is shown as 999, far from any value the tests expect, so it stands
        // out and the indexes still match the list.
        for (const auto& item : scroller.ScrollItems()) values.push_back(item ? item->ScrollValue() : 999.0f);
        return values;
    }

    static engine::PointerEventData At(float x, float y) {
        engine::PointerEventData data;
        data.position = {x, y};
        return data;
    }

    engine::GameObject* installerObject = nullptr;
    std::unique_ptr<engine::DiContainer> container;
    bool withButtons = false;
    game::EventPassThrough* next = nullptr;
    game::EventPassThrough* previous = nullptr;
};

} // namespace selectortest
