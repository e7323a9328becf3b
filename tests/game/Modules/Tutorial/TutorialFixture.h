/*
 * Builds a complete tutorial layer in code and records what it does, so that tests can drive it by
 * raising events and read back the outcome. SetUp installs the toolkit context with its analytics
 * trackers; BuildLayer then creates the mask, popup, pointer and manager and joins them through
 * the fixture's event members. Raising startTutorial, exitStage or forceExit reaches the manager,
 * and the results land in reports, endedIds and warnings. BuildLayer has to run before a test
 * touches the manager, pointer, popup or highlight members, which are null until then.
 */
#pragma once

#include "game/support/EngineFixture.h"

#include "game/Modules/Tutorial/Animations/MoToAnimation.h"
#include "game/Modules/Tutorial/Animations/PointerSpriteAnimations.h"
#include "game/Modules/Tutorial/HighlightMaskController.h"
#include "game/Modules/Tutorial/Pointer.h"
#include "game/Modules/Tutorial/TutorialManager.h"
#include "game/Modules/Tutorial/TutorialPopup.h"
#include "game/Modules/Tutorial/TutorialPopupEvent.h"
#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEvent.h"
#include "game/WexoToolKit/Runtime/Core/Analytics/ITracker.h"
#include "game/WexoToolKit/Runtime/Core/AnalyticsManager.h"
#include "game/WexoToolKit/Runtime/Core/Statistics/GameStatistic.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"
#include "game/support/HighlightMaskControllerTestAccess.h"
#include "game/support/PointerTestAccess.h"
#include "game/support/TutorialPopupTestAccess.h"
#include "game/support/WexoToolKitTestAccess.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <memory>
#include <string>
#include <vector>

namespace tutorialtest {

// One analytics report of the tutorials: "step <name> <step>" or "completed".
class TutorialReports : public game::ITracker {
public:
    // The vector is borrowed, not owned. Both trackers get the fixture's reports, so step and
    // completion lines share one list and keep the order in which they arrived.
    TutorialReports(bool step, std::vector<std::string>* lines) : _step(step), _lines(lines) {}
    void TrackEvent(game::DesignEvent& designEvent) override {
        if (!_step) {
            _lines->push_back("completed");
            return;
        }
        // Entries may come in either order, so the line is put together after the loop:
        // tutorial_name intro and tutorial_step 0 give "step intro 0". An absent key leaves its
        // part empty.
        std::string name, step;
        for (const auto& [key, value] : designEvent.Values().Entries()) {
            if (key == "tutorial_name") name = value;
            if (key == "tutorial_step") step = value;
        }
        _lines->push_back("step " + name + " " + step);
    }

private:
    bool _step;
    std::vector<std::string>* _lines;
};

// The game's engine headless on the fake clock, an analytics manager that records tutorial steps
// and completions, the tutorial events, and a tutorial layer built in code: a canvas with the
// pointer, the pointer's highlight overlay and a text popup. Errors and warnings are kept.
class TutorialFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The text arrives as a string_view, so emplace_back copies it into an owned string that
        // can still be read after the logging call has returned.
        _hook = engine::Log::AddHook([this](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Warning) warnings.emplace_back(text);
        });
        auto context = std::make_unique<game::WexoToolKitContext>();
        // The statistic has to exist before the analytics manager, which takes a raw pointer to it
        // below; the context owns both.
        context->GameStatistic = std::make_unique<game::GameStatistic>();
        game::AnalyticsTrackersHolder holder;
        holder.TutorialStepTrackers.push_back(std::make_shared<TutorialReports>(true, &reports));
        holder.TutorialCompleteTrackers.push_back(std::make_shared<TutorialReports>(false, &reports));
        context->analyticsManager = std::make_unique<game::AnalyticsManager>(context->GameStatistic.get(), holder,
                                                                             [](const std::string&, const std::string&) { return 0; });
        context->analyticsManager->SetTrackers(holder);
        game::WexoToolKitTestAccess::SetContext(game::WexoToolKit::Instance(), std::move(context));
        // Ids are gathered in the order the tutorials end, so one that ended twice would show up
        // twice.
        endedToken = ended.Subscribe([this](const std::string& id) { endedIds.push_back(id); });
        // Two sprites from the same white texture: tests tell hold from release by which sprite
        // object the pointer shows, not by its looks.
        holdSprite = engine::Sprite::Create(engine::Texture2D::White());
        releaseSprite = engine::Sprite::Create(engine::Texture2D::White());
    }

    void TearDown() override {
        // The hook captures this fixture, so it comes off before the engine is torn down, and
        // later messages no longer reach warnings.
        engine::Log::RemoveHook(_hook);
        EngineFixture::TearDown();
    }

    // The layer with these tutorials; the manager wakes at once.
    game::TutorialManager* BuildLayer(std::vector<game::Tutorial> tutorials) {
        // The scope lasts for the whole method, so the references set by hand below are in place
        // when it closes.
        engine::World::ConstructionScope scope;
        root = engine::UiBuilder::MakeCanvas("TutorialLayer", {1280.0f, 720.0f}, 15).rect();
        engine::UiBuilder layer(root);
        engine::UiBuilder overlay = layer.Child("Highlight").Stretch();
        mask = overlay.Add<engine::CutoutMask>();
        engine::UiBuilder hole = overlay.Child("Hole").Size(100.0f, 100.0f);
        // The hole's rect serves both as the shape cut out of the mask and as the rect the
        // controller moves, so the opening travels with it.
        mask->SetShape(hole.rect());
        highlight = overlay.Add<game::HighlightMaskController>();
        game::HighlightMaskControllerTestAccess::SetBgImage(*highlight, mask);
        game::HighlightMaskControllerTestAccess::SetHighlightMask(*highlight, hole.rect());

        engine::UiBuilder popupNode = layer.Panel("Popup").Size(200.0f, 80.0f);
        popup = popupNode.Add<game::TutorialPopup>();
        // The manager is given these same two events further down and no pointer to the popup, so
        // opening and closing travel through the events.
        popup->openEvent = &showPopup;
        game::TutorialPopupTestAccess::SetOnCloseEvent(*popup, &closePopup);
        popup->Duration = 0.5f;
        game::TutorialPopupTestAccess::SetText(*popup, popupNode.Label("Text", "").Stretch().Get<engine::Text>());
        game::TutorialPopupTestAccess::SetRectTransform(*popup, popupNode.rect());

        engine::UiBuilder pointerNode = layer.Icon("Pointer", releaseSprite).Size(60.0f, 60.0f);
        pointer = pointerNode.Add<game::Pointer>();
        game::PointerTestAccess::SetImage(*pointer, pointerNode.Get<engine::Image>());
        game::PointerTestAccess::SetPointerHold(*pointer, holdSprite);
        game::PointerTestAccess::SetPointerRelease(*pointer, releaseSprite);

        manager = layer.Child("Manager").Add<game::TutorialManager>();
        manager->ExitStage = &exitStage;
        manager->StartTutorial = &startTutorial;
        manager->ForceExitTutorial = &forceExit;
        manager->OnTutorialEndedEvent = &ended;
        manager->DefaultShowTutorialPopup = &showPopup;
        manager->CloseTutorialPopup = &closePopup;
        manager->pointer = pointer;
        manager->highlightMaskController = highlight;
        // The tutorials are moved in and belong to the manager from here on; a test that wants to
        // look at a stage goes through manager->Tutorials or CurrentTutorial.
        manager->Tutorials = std::move(tutorials);
        return manager;
    }

    // A button-sized element somewhere on its own canvas, to point at.
    engine::RectTransform* Element(const std::string& name, engine::Vector2 position) {
        engine::World::ConstructionScope scope;
        // A canvas apart from the layer puts the target in another hierarchy than the pointer, and
        // destroying root leaves it in place.
        engine::UiBuilder screen = engine::UiBuilder::MakeCanvas("Screen" + name, {1280.0f, 720.0f}, 10);
        // The position counts from the group's lower left corner and the group stands at 100, 100,
        // so {-80, -70} ends up around 20, 30 on the canvas.
        engine::UiBuilder group = screen.Child("Group").At(engine::TextAnchor::LowerLeft, 100.0f, 100.0f).Size(400.0f, 300.0f);
        return group.Panel(name).At(engine::TextAnchor::LowerLeft, position.x, position.y).Size(120.0f, 60.0f).rect();
    }

    // With autoNext a stage ends with its own animation instead of waiting for an exit request;
    // highlightMask shows nothing unless the stage has pointer actions too.
    static game::Stage MakeStage(const std::string& id, std::vector<game::PointerStageAction> actions = {}, bool autoNext = false,
                                 bool highlightMask = false) {
        game::Stage stage;
        stage.Id = id;
        stage.PointerActions = std::move(actions);
        stage.AutoNext = autoNext;
        stage.EnableHighlightMask = highlightMask;
        return stage;
    }

    // The animation is passed by address and belongs to the fixture, so several stages can point
    // at the same click.
    game::PointerStageAction Action(game::AssetPointerAnimation* animation, engine::RectTransform* target = nullptr) {
        game::PointerStageAction action;
        action.AssetAnimation = animation;
        action.Target = target;
        return action;
    }

    static game::Tutorial MakeTutorial(const std::string& id, std::vector<game::Stage> stages) {
        game::Tutorial tutorial;
        tutorial.Id = id;
        tutorial.Stages = std::move(stages);
        return tutorial;
    }

    // Matches part of a line and looks through everything kept since SetUp, errors as well as
    // warnings.
    bool Warned(const std::string& text) const {
        for (const std::string& line : warnings)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // The layer's components keep the addresses of these events and animations, so they must live
    // as long as the layer does.
    engine::StringEvent exitStage;
    engine::StringEvent startTutorial;
    engine::VoidEvent forceExit;
    engine::StringEvent ended;
    game::TutorialPopupEvent showPopup;
    engine::VoidEvent closePopup;
    game::ClickAnimation click;
    game::Delay shortDelay;
    game::MoToAnimation moveTo;

    // Borrowed pointers into the layer that BuildLayer made last; another call overwrites them,
    // and they dangle once that layer is destroyed.
    engine::RectTransform* root = nullptr;
    engine::CutoutMask* mask = nullptr;
    game::HighlightMaskController* highlight = nullptr;
    game::TutorialPopup* popup = nullptr;
    game::Pointer* pointer = nullptr;
    game::TutorialManager* manager = nullptr;
    std::shared_ptr<engine::Sprite> holdSprite;
    std::shared_ptr<engine::Sprite> releaseSprite;

    std::vector<std::string> reports;
    std::vector<std::string> endedIds;
    std::vector<std::string> warnings;
    engine::SubscriptionToken endedToken = 0;

private:
    std::uint64_t _hook = 0;
};

} // namespace tutorialtest
