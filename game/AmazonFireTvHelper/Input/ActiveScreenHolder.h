#pragma once

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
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
// of the keyboard's and the remote's selection outline. Made on the first use of Instance(): it
// takes the InputReadRunner and makes one outline from the runner's template (no parent). The
// first screen that reports starts the outline routine (SelectActiveButtonLoop) on the runner,
// which keeps the outline on the selected control, and gives the selection back to the last
// shown screen when it is lost.
class ActiveScreenHolder {
public:
    // The holder, made on first use; it lives for the process.
    static ActiveScreenHolder& Instance();
    // The holder when it has been made, else null (for teardown paths, which must not make one).
    static ActiveScreenHolder* IfMade() { return _instance.get(); }

    // Called by a screen or popup when its fade-in completes: it becomes CurrentScreen (listed
    // once, at the end) and the outline routine runs. With selectFirstItem, a screen shown while
    // no usable control is selected is asked at once for its first control. Null is ignored.
    void AddScreen(ISelectFirstUIItem* screen, bool selectFirstItem);
    // Called when its fade-out completes or it is destroyed: it leaves the list.
    void RemoveScreen(ISelectFirstUIItem* screen);
    // Starts the outline routine on the runner unless it runs already.
    void StartOutlineRoutine();
    bool outlineRoutineRunning() const;
    // The last listed screen, or null.
    ISelectFirstUIItem* CurrentScreen() const;
    // Asks the current screen, when there is one, to select its first control.
    void SelectFirstUIItem();
    // Every listed screen that also implements IChangeInteraction is made interactable when it is
    // CurrentScreen and not interactable otherwise.
    void UpdateIntractability();

    // The outline routine, to run on the runner: once a frame it lays the outline over the event
    // system's selected object when that changes or moves (recreating the outline when it was
    // destroyed), and with nothing (active) selected hides the outline and, unless a modal layer
    // holds the input, asks CurrentScreen to select its first control, logging "Error selecting
    // first UI item in <type>: <message>" when that throws. It follows the current event system.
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
    void ShowOutline(bool shown);
    // Whether the event system's selection is a live control that takes input now.
    static bool HasUsableSelection();

    static inline std::unique_ptr<ActiveScreenHolder> _instance;
    engine::Ref<InputReadRunner> _inputReadRunner;
    engine::Ref<engine::RectTransform> _selectOutline;
    engine::Vector3 _lastPosition;
    engine::Vector3 _lastScale;
    engine::Quaternion _lastRotation;
    // A listed screen; a screen that is a scene object is forgotten once it is destroyed.
    struct Listed {
        ISelectFirstUIItem* screen = nullptr;
        engine::Ref<engine::Object> object;
        bool isObject = false;
        bool Alive() const { return !isObject || object.IsAlive(); }
    };
    // Drops the screen and every destroyed one from the list.
    void Forget(const ISelectFirstUIItem* screen);
    // The listed screens that are still alive.
    std::vector<ISelectFirstUIItem*> Screens() const;
    std::vector<Listed> _screens;
    engine::RoutineHandle _outlineRoutine;
};

} // namespace game
