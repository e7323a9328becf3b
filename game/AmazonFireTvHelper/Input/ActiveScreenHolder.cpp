/*
 * Keeps the shown screens in order of arrival and runs a per-frame routine that lays one shared
 * outline over the selected control. AddScreen puts a screen at the end of the list and makes sure
 * the routine runs; the last living entry is the one asked to pick a control when the selection is
 * missing. The routine compares the selection and its transform with remembered values, so the
 * outline is laid again only after a change. The outline becomes a child of the selected control
 * and can be destroyed with it, which is why the routine checks for it and makes another.
 */
#include "game/AmazonFireTvHelper/Input/ActiveScreenHolder.h"

#include "game/AmazonFireTvHelper/Input/IChangeInteraction.h"
#include "game/AmazonFireTvHelper/Input/ISelectFirstUIItem.h"
#include "game/AmazonFireTvHelper/Input/InputReadRunner.h"
#include "game/AmazonFireTvHelper/Input/OutlineSelector.h"
#include "game/AmazonFireTvHelper/Input/SelectFitter.h"

#include "game/Modules/UIModule/Scripts/Popups/ModalInput.h"

#include "engine/async/RoutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/di/TypeName.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <typeindex>

namespace game {

namespace {

// The engine's approximate equality of positions, scales and rotations.
constexpr float SAME_VECTOR_SQR = 1e-10f;
// Equal unit quaternions have a dot product of 1. The same rotation stored with the opposite sign
// gives -1 and counts as a change, which merely lays the outline again.
constexpr float SAME_ROTATION_DOT = 0.999999f;

// The length is compared squared, so the limit of 1e-10 means a distance below 0.00001.
bool SameVector(const engine::Vector3& a, const engine::Vector3& b) { return (a - b).SqrMagnitude() < SAME_VECTOR_SQR; }

// What the outline takes around a control that shows text.
constexpr float TEXT_HORIZONTAL_EDGE = -20.0f;
constexpr float TEXT_VERTICAL_EDGE = -10.0f;
constexpr float TEXT_PIXELS_PER_UNIT = 5.0f;

} // namespace

ActiveScreenHolder& ActiveScreenHolder::Instance() {
    // The constructor is private, so std::make_unique could not reach it. _instance stays null
    // until the constructor returns, so nothing called from there may come back through
    // Instance().
    if (!_instance) _instance.reset(new ActiveScreenHolder());
    return *_instance;
}

ActiveScreenHolder::ActiveScreenHolder() {
    _inputReadRunner = engine::Ref<InputReadRunner>(InputReadRunner::GetInstance());
    if (!_selectOutline) {
        const InputReadRunner* runner = _inputReadRunner.Get();
        engine::Log::Info("[ActiveScreenHolder] CreateOutline {}", runner ? runner->SelectOutlineTemplate : std::string());
        CreateOutline();
    }
}

void ActiveScreenHolder::AddScreen(ISelectFirstUIItem* screen, bool selectFirstItem) {
    if (!screen) return;
    // Removing the screen first prevents duplicates and makes a repeated call move it to the end:
    // with A, B listed, adding A again leaves B, A and A is current.
    Forget(screen);
    Listed listed;
    listed.screen = screen;
    // Only a screen that is also an engine object can be noticed as destroyed. Any other counts as
    // alive until RemoveScreen is called, so it must be removed before it is deleted.
    if (auto* object = dynamic_cast<engine::Object*>(screen)) {
        listed.object = engine::Ref<engine::Object>(object);
        listed.isObject = true;
    }
    _screens.push_back(listed);
    StartOutlineRoutine();
    // This comes after the push, so the screen asked is the one just added.
    if (selectFirstItem && !HasUsableSelection()) AskCurrentScreenToSelect();
}

void ActiveScreenHolder::RemoveScreen(ISelectFirstUIItem* screen) {
    Forget(screen);
}

// Compares addresses and never calls into the screen, so a screen may use it while it is being
// destroyed.
void ActiveScreenHolder::Forget(const ISelectFirstUIItem* screen) {
    _screens.erase(std::remove_if(_screens.begin(), _screens.end(), [screen](const Listed& listed) { return listed.screen == screen || !listed.Alive(); }),
                   _screens.end());
}

std::vector<ISelectFirstUIItem*> ActiveScreenHolder::Screens() const {
    std::vector<ISelectFirstUIItem*> alive;
    for (const Listed& listed : _screens) {
        if (listed.Alive()) alive.push_back(listed.screen);
    }
    return alive;
}

ISelectFirstUIItem* ActiveScreenHolder::CurrentScreen() const {
    // Searches from the newest entry back and passes over destroyed ones without erasing them;
    // Forget does the erasing.
    for (auto it = _screens.rbegin(); it != _screens.rend(); ++it) {
        if (it->Alive()) return it->screen;
    }
    return nullptr;
}

void ActiveScreenHolder::StartOutlineRoutine() {
    if (outlineRoutineRunning()) return;
    // Tearing an input observer down destroys the runner and its routines with it: a new runner
    // carries the routine on.
    if (!_inputReadRunner) _inputReadRunner = engine::Ref<InputReadRunner>(InputReadRunner::GetInstance());
    InputReadRunner* runner = _inputReadRunner.Get();
    // Without a runner nothing starts, and the next AddScreen tries again.
    if (!runner) return;
    _outlineRoutine = runner->StartRoutine(SelectActiveButtonLoop());
}

bool ActiveScreenHolder::outlineRoutineRunning() const { return engine::RoutineScheduler::IsRunning(_outlineRoutine); }

void ActiveScreenHolder::SelectFirstUIItem() {
    if (ISelectFirstUIItem* screen = CurrentScreen()) screen->SelectFirstUIItem();
}

void ActiveScreenHolder::UpdateIntractability() {
    // The loop walks a copy, so a SetInteraction that adds or removes screens cannot invalidate
    // the iteration. The current screen is likewise settled before the first call.
    const std::vector<ISelectFirstUIItem*> screens = Screens();
    ISelectFirstUIItem* current = CurrentScreen();
    for (ISelectFirstUIItem* screen : screens) {
        if (auto* interaction = dynamic_cast<IChangeInteraction*>(screen)) interaction->SetInteraction(screen == current);
    }
}

void ActiveScreenHolder::CreateOutline() {
    const InputReadRunner* runner = _inputReadRunner ? _inputReadRunner.Get() : InputReadRunner::instance();
    // Cleared first, so every early return below leaves no outline, and the routine tries again on
    // a later frame that has an active selection.
    _selectOutline = nullptr;
    if (!runner || runner->SelectOutlineTemplate.empty()) return; // the runner warned already
    engine::GameObject* outline = engine::Prefab::Instantiate(runner->SelectOutlineTemplate, nullptr);
    if (!outline) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(outline->transform());
    if (!rect) engine::Log::Error("[ActiveScreenHolder] the outline template \"{}\" has no RectTransform", runner->SelectOutlineTemplate);
    _selectOutline = engine::Ref<engine::RectTransform>(rect);
}

engine::Routine ActiveScreenHolder::SelectActiveButtonLoop() {
    engine::Ref<engine::EventSystem> eventSystem(engine::EventSystem::current());
    engine::Ref<engine::GameObject> lastSelected;
    while (true) {
        // A scene change may bring another event system.
        if (engine::EventSystem* current = engine::EventSystem::current(); current && current != eventSystem.Get()) {
            eventSystem = engine::Ref<engine::EventSystem>(current);
        }
        engine::GameObject* selected = eventSystem ? eventSystem->currentSelectedGameObject() : nullptr;
        if (selected && selected->activeInHierarchy()) {
            if (!_selectOutline) CreateOutline();
            // HasTransformChanged is asked only while the selection stays the same.
            if (selected != lastSelected.Get() || HasTransformChanged(selected)) {
                UpdateOutlinePosition(selected);
                // A newly selected object skips the transform check, so its placement is not
                // remembered yet. On the next frame HasTransformChanged compares it with older
                // values and may lay the outline a second time.
                lastSelected = engine::Ref<engine::GameObject>(selected);
            }
            ShowOutline(true);
        } else {
            // Nothing to outline: an outline left on the last control would mark it as chosen.
            ShowOutline(false);
            // Forgetting the control makes the outline be laid anew even when the same control is
            // selected again.
            lastSelected = nullptr;
            // A modal layer without controls (the loading screen) holds the selection at nothing.
            if (!ModalInput::Top()) AskCurrentScreenToSelect();
        }
        // Gives control back until the next frame; without it this endless loop would never return
        // to the runner.
        co_await engine::NextFrame{};
    }
}

void ActiveScreenHolder::ShowOutline(bool shown) {
    engine::RectTransform* outline = _selectOutline.Get();
    // SetActive is called only when the state differs, since the routine asks for this every
    // frame.
    if (outline && outline->gameObject()->activeSelf() != shown) outline->gameObject()->SetActive(shown);
}

bool ActiveScreenHolder::HasUsableSelection() {
    const engine::EventSystem* events = engine::EventSystem::current();
    const engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    // Stricter than the routine's own test, which accepts any active object: here the object must
    // also carry a Selectable that is interactable now.
    if (!selected || !selected->activeInHierarchy()) return false;
    const auto* selectable = selected->GetComponent<engine::Selectable>();
    return selectable && selectable->IsInteractable();
}

void ActiveScreenHolder::AskCurrentScreenToSelect() {
    ISelectFirstUIItem* screen = CurrentScreen();
    if (!screen) return;
    // SelectActiveButtonLoop calls this too, and an exception leaving its body would end the
    // coroutine and with it the outline. The public SelectFirstUIItem has no such guard and lets
    // exceptions reach its caller.
    try {
        screen->SelectFirstUIItem();
    } catch (const std::exception& error) {
        engine::Log::Error("[ActiveScreenHolder] Error selecting first UI item in {}: {}", engine::TypeName(typeid(*screen)), error.what());
    } catch (...) {
        engine::Log::Error("[ActiveScreenHolder] Error selecting first UI item in {}: unknown error", engine::TypeName(typeid(*screen)));
    }
}

bool ActiveScreenHolder::HasTransformChanged(const engine::GameObject* selected) {
    if (!selected) return false;
    const engine::Transform* transform = selected->transform();
    const engine::Vector3 position = transform->position();
    const engine::Vector3 scale = transform->localScale();
    const engine::Quaternion rotation = transform->rotation();
    if (SameVector(position, _lastPosition) && SameVector(scale, _lastScale) &&
        engine::Quaternion::Dot(rotation, _lastRotation) > SAME_ROTATION_DOT) {
        return false;
    }
    // The remembered values move only when a change is reported, so a slow drift adds up against
    // the old ones until it passes the limit.
    _lastPosition = position;
    _lastScale = scale;
    _lastRotation = rotation;
    return true;
}

void ActiveScreenHolder::UpdateOutlinePosition(engine::GameObject* selected) {
    auto* rect = selected ? dynamic_cast<engine::RectTransform*>(selected->transform()) : nullptr;
    // The two helpers below use _selectOutline without testing it, so this check has to come
    // before them.
    if (!rect || !_selectOutline) return;
    UpdateOutlineTransform(selected, *rect);
    UpdateOutlineFitter(selected);
}

void ActiveScreenHolder::UpdateOutlineTransform(engine::GameObject* selected, engine::RectTransform& selectedRect) {
    engine::RectTransform* outline = _selectOutline.Get();
    outline->SetParent(&selectedRect, false);
    // Anchors at the parent's corners with no extra size make the outline match the control's
    // rectangle and follow its size, which HasTransformChanged does not compare.
    outline->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    outline->SetSizeDelta({0.0f, 0.0f});
    outline->SetAnchoredPosition({0.0f, 0.0f});
    const auto* fitter = selected->GetComponent<SelectFitter>();
    if (fitter && fitter->placeFirst) {
        outline->SetSiblingIndex(0);
    } else {
        outline->SetAsLastSibling();
    }
    engine::Canvas::MarkStructureChanged(outline);
}

void ActiveScreenHolder::UpdateOutlineFitter(engine::GameObject* selected) {
    auto* selector = _selectOutline->gameObject()->GetComponent<OutlineSelector>();
    if (!selector) return;
    if (const auto* fitter = selected->GetComponent<SelectFitter>()) {
        selector->SetOffset(fitter->Left, fitter->Top, fitter->Right, fitter->Bottom);
        selector->SetPixelsPerUnit(fitter->PixelsPerUnit);
        if (fitter->useOverrideColor) selector->SetColor(fitter->Color);
        selector->SetSprite(fitter->overrideSprite);
    } else if (selected->GetComponent<engine::Text>()) {
        selector->SetOffset(TEXT_HORIZONTAL_EDGE, TEXT_VERTICAL_EDGE, TEXT_HORIZONTAL_EDGE, TEXT_VERTICAL_EDGE);
        selector->SetPixelsPerUnit(TEXT_PIXELS_PER_UNIT);
    } else {
        // One outline serves every control, so without this it would keep the shape set for the
        // previous one.
        selector->SetDefaultValues();
    }
}

} // namespace game
