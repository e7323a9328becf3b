/*
 * Sets up a scroll view with ten entries of equal size, for tests of what is switched off when it
 * scrolls out of sight. Each entry carries images, texts, particles and animations, so that each
 * kind of component can be watched separately. Entries are placed by hand at fixed offsets, which
 * lets a test work out from the scroll position alone which ones should be visible. A test scrolls
 * or runs some frames, then asks Drawn, Playing and Animating for the indices that are on.
 */
#pragma once

#include "engine/ui/UiFixture.h"

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/UiParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnimationComponent.h"

#include <algorithm>
#include <string>
#include <vector>

namespace culltest {

// One list entry and what it draws.
struct Entry {
    // These are plain pointers into the scene, so they must not be used after the entry's object
    // has been passed to Drop.
    engine::RectTransform* rect = nullptr;
    engine::Image* image = nullptr;
    // The two texts differ in their rich text flag, so both settings are covered.
    engine::Text* richText = nullptr;
    engine::Text* text = nullptr;
    engine::RawImage* rawImage = nullptr;
    engine::UiParticleSystem* particles = nullptr;
    engine::TweenAnimationComponent* animation = nullptr;         // active, looping
    engine::TweenAnimationComponent* inactiveAnimation = nullptr; // its active flag off
};

// A 400 x 400 engine scroll view at screen (100, 100) over ten 400 x 200 entries stacked from the
// content's top: with the content at anchored y = s, entry i spans screen y from 300 + s - 200 i
// to 500 + s - 200 i.
class CullingFixture : public uitest::UiFixture {
protected:
    static constexpr int COUNT = 10;

    void SetUp() override {
        UiFixture::SetUp();
        // Makes particles advance with the frame loop, so stepping frames moves them along with
        // everything else.
        engine::FrameLoop::AddSystem(engine::FramePhase::LateUpdate, [] { engine::ParticleSystem::UpdateAll(); });
        canvas = MakeCanvas();
        view = Place(MakeRect("View", canvas->rectTransform()), 100.0f, 100.0f, 400.0f, 400.0f);
        content = MakeRect("Content", view);
        content->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        content->SetPivot({0.0f, 1.0f});
        content->SetSizeDelta({400.0f, 200.0f * COUNT});
        content->SetAnchoredPosition({});
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->SetContent(content);
        // Without limits or inertia the content stays exactly where ScrollTo puts it, even beyond
        // its ends.
        scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        scroll->SetInertia(false);
        for (int i = 0; i < COUNT; ++i) entries.push_back(MakeEntry(i));
    }

    Entry MakeEntry(int index) {
        Entry entry;
        entry.rect = MakeRect("Entry" + std::to_string(index), content);
        entry.rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        entry.rect->SetPivot({0.0f, 1.0f});
        entry.rect->SetSizeDelta({400.0f, 200.0f});
        // Offsets are negative because entries run down from the content's top: entry 3 starts at
        // -600.
        entry.rect->SetAnchoredPosition({0.0f, -200.0f * static_cast<float>(index)});
        entry.image = entry.rect->gameObject()->AddComponent<engine::Image>();
        entry.richText = Make<engine::Text>("Title", entry.rect);
        entry.richText->SetSupportRichText(true);
        entry.text = Make<engine::Text>("Price", entry.rect);
        entry.text->SetSupportRichText(false);
        entry.rawImage = Make<engine::RawImage>("Picture", entry.rect);
        entry.particles = Make<engine::UiParticleSystem>("Sparkles", entry.rect);
        engine::TweenAnimationSettings looping;
        looping.loops = -1;
        looping.endValue = {1.2f, 1.2f, 1.2f};
        entry.animation = Make<engine::TweenAnimationComponent>("Pulse", entry.rect);
        entry.animation->SetSettings(looping);
        // The flag is cleared only after the first animation has got its settings. The second one
        // shares the endless loop but is inactive.
        looping.isActive = false;
        entry.inactiveAnimation = Make<engine::TweenAnimationComponent>("Idle", entry.rect);
        entry.inactiveAnimation->SetSettings(looping);
        return entry;
    }

    // Flushes right after destroying, so the object is gone when this returns and not at some
    // later frame.
    template <typename T>
    static void Drop(T* doomed) {
        engine::GameObject::Destroy(doomed);
        engine::World::Instance().FlushDestroyed();
    }

    // Adding 0.5 before the cast rounds to the nearest frame count: 0.075 s at 0.02 is 3.75 frames
    // and runs 4, where plain truncation would run 3.
    static void Run(float seconds, float dt = 0.02f) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) engine::FrameLoop::Step(dt);
    }

    // The y is the s of the class comment. ScrollTo(400) puts entry 2 at 300 to 500 and entry 3 at
    // 100 to 300, which together fill the view. The Step gives the code under test a frame to
    // react.
    void ScrollTo(float y) {
        content->SetAnchoredPosition({0.0f, y});
        Step();
    }

    // Entries whose drawing components are all on, and whose look is all off otherwise.
    std::vector<int> Drawn() const {
        std::vector<int> drawn;
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
            const Entry& e = entries[static_cast<std::size_t>(i)];
            const bool on = e.image->enabled() && e.richText->enabled() && e.text->enabled() && e.rawImage->enabled();
            const bool off = !e.image->enabled() && !e.richText->enabled() && !e.text->enabled() && !e.rawImage->enabled();
            // A half switched entry fails the test but does not stop it, and it is left out of the
            // result.
            EXPECT_TRUE(on || off) << "entry " << i << " is half switched";
            if (on) drawn.push_back(i);
        }
        return drawn;
    }

    std::vector<int> Playing() const {
        std::vector<int> playing;
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
            if (entries[static_cast<std::size_t>(i)].particles->isPlaying()) playing.push_back(i);
        }
        return playing;
    }

    // Calling this is a check in itself: it also fails if an animation whose active flag is off
    // has been started.
    std::vector<int> Animating() const {
        std::vector<int> animating;
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
            const Entry& e = entries[static_cast<std::size_t>(i)];
            EXPECT_FALSE(e.inactiveAnimation->IsPlaying()) << "entry " << i;
            if (e.animation->IsPlaying()) animating.push_back(i);
        }
        return animating;
    }

    engine::Canvas* canvas = nullptr;
    engine::RectTransform* view = nullptr;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    // Kept in index order, so position i holds entry i and the lists above come out ascending.
    std::vector<Entry> entries;
};

} // namespace culltest
