#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace game {

class ISelectFirstUIItem;
class InputReadRunner;

// The process-wide holder of the shown screens that screens and popups report to, and the owner
// of the remote's selection outline. Made on the first use of Instance(): it takes the
// InputReadRunner and makes one outline from the runner's template (no parent). In this game
// AddScreen and RemoveScreen keep no record, so CurrentScreen is none, and nothing starts the
// outline routine (SelectActiveButtonLoop); both work as described once screens are listed and
// the routine runs.
class ActiveScreenHolder {
public:
    // The holder, made on first use; it lives for the process (until ResetInstance).
    static ActiveScreenHolder& Instance();
    // Forgets the holder (a new run: tests); the routines on its runner stop, the outline and
    // runner objects stay where they are.
    static void ResetInstance();

    // Called by a screen or popup when its fade-in completes; records nothing.
    void AddScreen(ISelectFirstUIItem* screen, bool selectFirstItem);
    // Called when its fade-out completes or it is destroyed; records nothing.
    void RemoveScreen(ISelectFirstUIItem* screen);
    // The last listed screen, or null.
    ISelectFirstUIItem* CurrentScreen() const { return _screens.empty() ? nullptr : _screens.back(); }
    // Asks the current screen, when there is one, to select its first control.
    void SelectFirstUIItem();
    // Every listed screen that also implements IChangeInteraction is made interactable when it is
    // CurrentScreen and not interactable otherwise.
    void UpdateIntractability();

    // The outline routine, to run on the runner: once a frame it lays the outline over the event
    // system's selected object when that changes or moves (recreating the outline when it was
    // destroyed), and with nothing (active) selected asks CurrentScreen to select its first
    // control, logging "Error selecting first UI item in <type>: <message>" when that throws.
    // It never ends by itself.
    engine::Routine SelectActiveButtonLoop();
    // False for null. Otherwise true when the object's world position, local scale or world
    // rotation differ from the remembered ones (which it then remembers), false when all match.
    bool HasTransformChanged(const engine::GameObject* selected);
    // Lays the outline over the object when it has an interface rectangle (else nothing): as a
    // stretched child covering it (first child with a SelectFitter's placeFirst, else last), then
    // shaped by the object's SelectFitter, or for a Text on the object 20 units beyond left and
    // right and 10 beyond top and bottom with multiplier 5, or by the outline's own defaults.
    void UpdateOutlinePosition(engine::GameObject* selected);

    // The outline's rectangle, or null (not made, or destroyed).
    engine::RectTransform* selectOutline() const { return _selectOutline.Get(); }
    // The runner taken at creation, or null once it is gone.
    InputReadRunner* inputReadRunner() const { return _inputReadRunner.Get(); }
private:
    friend struct ActiveScreenHolderTestAccess;

    ActiveScreenHolder();
    // An instance of the runner's template with no parent; the holder keeps its rectangle.
    void CreateOutline();
    void UpdateOutlineTransform(engine::GameObject* selected, engine::RectTransform& selectedRect);
    void UpdateOutlineFitter(engine::GameObject* selected);
    void AskCurrentScreenToSelect();

    static inline std::unique_ptr<ActiveScreenHolder> _instance;
    engine::Ref<InputReadRunner> _inputReadRunner;
    engine::Ref<engine::RectTransform> _selectOutline;
    engine::Vector3 _lastPosition;
    engine::Vector3 _lastScale;
    engine::Quaternion _lastRotation;
    std::vector<ISelectFirstUIItem*> _screens;
};

} // namespace game
