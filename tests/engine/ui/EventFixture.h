/*
 * Lets tests drive the interface as a player would and read back what happened as a list of
 * strings. The input helpers queue mouse or keyboard state and then run frames, in which the event
 * system reads that state through the "UI" action map and calls handlers. Recorders placed in the
 * scene append each event to one journal held by the fixture, so the order of events across
 * different objects can be compared too. A test acts, calls Take and compares, and whatever it
 * does not take stays in the journal for the next check.
 */
#pragma once

#include "UiFixture.h"

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputValue.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace uitest {

// Writes every interface event it receives into a shared journal as "name:event".
class EventRecorder : public engine::UIBehaviour,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler,
                      public engine::IDropHandler,
                      public engine::IScrollHandler,
                      public engine::ISubmitHandler,
                      public engine::ICancelHandler {
public:
    // Not owned; the fixture's Recorder points it at its own journal. While it is null, events are
    // dropped silently.
    std::vector<std::string>* journal = nullptr;
    bool enterExit = false; // hover events are noisy; off unless a test wants them

    void OnPointerEnter(engine::PointerEventData&) override {
        if (enterExit) Note("enter");
    }
    void OnPointerExit(engine::PointerEventData&) override {
        if (enterExit) Note("exit");
    }
    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Note("endDrag"); }
    void OnDrop(engine::PointerEventData&) override { Note("drop"); }
    // The cast cuts the delta towards zero, so -1 is written as "scroll-1" while 0.5 would read
    // "scroll0".
    void OnScroll(engine::PointerEventData& data) override { Note("scroll" + std::to_string(static_cast<int>(data.scrollDelta.y))); }
    void OnSubmit(engine::BaseEventData&) override { Note("submit"); }
    void OnCancel(engine::BaseEventData&) override { Note("cancel"); }

private:
    void Note(const std::string& what) {
        if (journal) journal->push_back(name() + ":" + what);
    }
};

// The UI fixture with an event system reading the game's own "UI" map, a mouse and a keyboard.
class EventFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        std::ifstream file(std::string(COILFRAY_ASSETS_DIR) + "/Resources/InputSet.json");
        std::stringstream text;
        text << file.rdbuf();
        actions = engine::InputActionAsset::FromJson(text.str(), "InputSet.json");
        // A failed assertion leaves only this function, so the mouse, canvas and event system
        // below would stay null.
        ASSERT_NE(actions, nullptr);
        mouse = engine::InputSystem::AddDevice("Mouse");
        keyboard = engine::InputSystem::AddDevice("Keyboard");
        ASSERT_NE(mouse, nullptr);
        ASSERT_NE(keyboard, nullptr);
        canvas = MakeCanvas();
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        // The map is handed over before the first frame runs, so the event system has its actions
        // from its first update in that frame.
        events->SetActionMap(actions->FindActionMap("UI"));
        Step();
    }

    void TearDown() override {
        // The base is torn down first, so the asset whose map the event system was given outlives
        // that teardown.
        UiFixture::TearDown();
        actions.reset();
    }

    // Only queues the change; it takes effect once a frame is run, so several calls before one
    // Step arrive in the same frame. If the device has no such control, the assertion fails,
    // nothing is queued and the caller carries on.
    static void Queue(engine::InputDevice* device, const char* path, const engine::InputValue& value) {
        engine::InputControl* control = device->GetControl(path);
        ASSERT_NE(control, nullptr) << path;
        engine::InputSystem::QueueDeltaStateEvent(*control, value);
    }

    // Moves the mouse and runs a frame.
    void MoveTo(float x, float y) {
        Queue(mouse, "position", engine::InputValue::FromVector2({x, y}));
        Step();
    }
    // Position and button are queued together, so the pointer arrives and presses within one
    // frame.
    void Press(float x, float y) {
        Queue(mouse, "position", engine::InputValue::FromVector2({x, y}));
        Queue(mouse, "leftButton", engine::InputValue::FromFloat(1.0f));
        Step();
    }
    // The pointer may jump and let go in the same frame. After a press at (150, 150), a release at
    // (500, 500) therefore starts a drag and ends it in that single frame.
    void Release(float x, float y) {
        Queue(mouse, "position", engine::InputValue::FromVector2({x, y}));
        Queue(mouse, "leftButton", engine::InputValue::FromFloat(0.0f));
        Step();
    }
    void Click(float x, float y) {
        Press(x, y);
        Release(x, y);
    }
    // Leaves the pointer where it was, so a test has to move it over its target first.
    void Scroll(float y) {
        Queue(mouse, "scroll", engine::InputValue::FromVector2({0.0f, y}));
        Step();
    }
    void Key(const char* key, bool down) {
        Queue(keyboard, key, engine::InputValue::FromFloat(down ? 1.0f : 0.0f));
        Step();
    }
    // Takes two frames, one with the key down and one with it up. A test that needs both changes
    // in a single frame has to queue them itself.
    void Tap(const char* key) {
        Key(key, true);
        Key(key, false);
    }

    // The image gives the pointer something to hit, and the recorder on the same object receives
    // the events. Without a parent the object goes directly under the canvas.
    EventRecorder* Recorder(const std::string& name, float x, float y, float w, float h, engine::Transform* parent = nullptr) {
        auto* image = Make<engine::Image>(name, parent ? parent : canvas->rectTransform());
        Place(image->rectTransform(), x, y, w, h);
        auto* recorder = image->gameObject()->AddComponent<EventRecorder>();
        recorder->journal = &journal;
        return recorder;
    }

    // Swapping with an empty list also clears the journal, so the next check sees only newer
    // events.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(journal);
        return taken;
    }

    // Owned by the fixture, unlike the raw pointers below, which refer to objects made through the
    // engine and are not deleted here.
    std::unique_ptr<engine::InputActionAsset> actions;
    engine::InputDevice* mouse = nullptr;
    engine::InputDevice* keyboard = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* events = nullptr;
    std::vector<std::string> journal;
};

} // namespace uitest
