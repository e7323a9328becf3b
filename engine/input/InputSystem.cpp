/*
 * Turns raw input bytes into device state once per update and tells the enabled action maps about
 * it. One process-wide state holds the layouts, the devices, the enabled maps and the event
 * buffers. Queue calls check an event, copy its bytes and also write them to the device's pending
 * state, which later changes build on. Update then copies each event into the device's live state
 * and notifies the maps before it takes the next. Adding or removing a device rebinds the enabled
 * maps before subscribers hear of it. AttachTo connects SDL events through a bridge, and Detach
 * undoes that in reverse.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Time.h"
#include "engine/input/BuiltInLayouts.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputParameters.h"
#include "engine/input/PointerPolling.h"
#include "engine/input/SdlInputBridge.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

struct LayoutEntry {
    InputControlLayout layout;
    InputSystem::DeviceFactory factory;
    std::string interfaceName;
};

// One write of raw bytes into a device's state. It holds a device id and an index instead of
// pointers, because the device may be removed and the byte buffer may reallocate before the event
// is applied.
struct QueuedEvent {
    int deviceId = 0;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
    std::size_t data = 0; // start in the data buffer
    double time = 0.0;
};

struct SystemState {
    std::vector<LayoutEntry> layouts;
    bool builtInsRegistered = false;
    // Owns the devices, while `devices` lists them as plain pointers. RemoveDevice takes a device
    // off that list first and frees it here last.
    std::vector<std::unique_ptr<InputDevice>> owned;
    std::vector<InputDevice*> devices;
    std::vector<InputDevice*> deviceScratch;
    int nextDeviceId = 1;
    std::vector<QueuedEvent> events;
    std::vector<std::uint8_t> eventData;
    std::vector<QueuedEvent> processing;
    std::vector<std::uint8_t> processingData;
    // Not owned: a map has to leave this list before it is destroyed, since updates call through
    // these pointers.
    std::vector<InputActionMap*> enabledMaps;
    std::vector<InputActionMap*> mapScratch;
    std::int64_t updateCount = 0;
    // Negative between events, which makes currentTime fall back to the clock; 0 is a valid event
    // time.
    double eventTime = -1.0;
    bool updating = false;
    Signal<InputDevice&, InputDeviceChange> deviceChanged;
    std::unique_ptr<SdlInputBridge> bridge;
    Platform* platform = nullptr;
    SubscriptionToken platformToken = 0;
    bool sdlSubsystemsStarted = false;
};

SystemState& State() {
    static SystemState state;
    return state;
}

void EnsureBuiltIns() {
    SystemState& state = State();
    if (state.builtInsRegistered) return;
    // Set before the registration starts, so that a RegisterLayout call made during it returns
    // from here at once instead of recursing.
    state.builtInsRegistered = true;
    BuiltInLayouts::RegisterAll();
}

LayoutEntry* FindEntry(std::string_view name) {
    for (LayoutEntry& entry : State().layouts) {
        if (InputParameters::NameEquals(entry.layout.name(), name)) return &entry;
    }
    return nullptr;
}

// Collects the layout's own name and then its bases, breadth first: if A derives from B and C, and
// B from D, the result is A, B, C, D. The list grows while the loop walks it. A name already
// present is not added again, so a shared base appears once and a cycle of bases still ends.
std::vector<std::string> LayoutChain(const InputControlLayout& layout) {
    std::vector<std::string> chain{layout.name()};
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const LayoutEntry* entry = FindEntry(chain[i]);
        // A base name with no registered layout stays in the chain but contributes no bases of its
        // own.
        const std::vector<std::string>& bases = i == 0 ? layout.baseLayouts()
                                                : entry ? entry->layout.baseLayouts()
                                                        : std::vector<std::string>{};
        for (const std::string& base : bases) {
            if (std::find(chain.begin(), chain.end(), base) == chain.end()) chain.push_back(base);
        }
    }
    return chain;
}

InputDevice* FindById(int id) {
    for (InputDevice* device : State().devices) {
        if (device->deviceId() == id) return device;
    }
    return nullptr;
}

bool IsEnabled(InputActionMap* map) {
    const std::vector<InputActionMap*>& maps = State().enabledMaps;
    return std::find(maps.begin(), maps.end(), map) != maps.end();
}

// Walks a copy, since a map's reaction may enable or disable maps and so change the list.
// IsEnabled compares pointers only, so a map that left the list during the walk is skipped without
// being touched.
void NotifyMaps(const InputDevice& device) {
    SystemState& state = State();
    state.mapScratch.assign(state.enabledMaps.begin(), state.enabledMaps.end());
    for (InputActionMap* map : state.mapScratch) {
        if (IsEnabled(map)) map->OnDeviceStateChanged(device);
    }
}

void ResolveMaps() {
    SystemState& state = State();
    // A local copy, not mapScratch: a device can be added or removed from a callback while an
    // update is still walking mapScratch.
    std::vector<InputActionMap*> maps = state.enabledMaps;
    for (InputActionMap* map : maps) {
        if (IsEnabled(map)) map->ResolveBindings();
    }
}

// Gives the first device the bare layout name and numbers later ones from 2, as in Mouse, Mouse2,
// Mouse3. Only devices now in the list count, so a name is free again once its device is removed.
std::string UniqueName(const std::string& layout) {
    const auto taken = [](const std::string& name) {
        const std::vector<InputDevice*>& devices = State().devices;
        return std::any_of(devices.begin(), devices.end(),
                           [&](InputDevice* device) { return InputParameters::NameEquals(device->name(), name); });
    };
    if (!taken(layout)) return layout;
    for (int number = 2;; ++number) {
        std::string name = fmt::format("{}{}", layout, number);
        if (!taken(name)) return name;
    }
}

} // namespace

void InputSystem::RegisterLayout(InputControlLayout layout, DeviceFactory factory, std::string interfaceName) {
    EnsureBuiltIns();
    // Replacing in place keeps the entry's position, which matters because AddDevice takes the
    // first entry whose interface name matches.
    if (LayoutEntry* existing = FindEntry(layout.name())) {
        existing->layout = std::move(layout);
        existing->factory = std::move(factory);
        existing->interfaceName = std::move(interfaceName);
        return;
    }
    State().layouts.push_back({std::move(layout), std::move(factory), std::move(interfaceName)});
}

bool InputSystem::HasLayout(std::string_view name) { return FindLayout(name) != nullptr; }

// The pointer leads into the layout vector, so it is good only until another layout is registered
// or the system is reset.
const InputControlLayout* InputSystem::FindLayout(std::string_view name) {
    EnsureBuiltIns();
    const LayoutEntry* entry = FindEntry(name);
    return entry ? &entry->layout : nullptr;
}

InputDevice* InputSystem::AddDevice(const InputDeviceDescription& description) {
    EnsureBuiltIns();
    for (const LayoutEntry& entry : State().layouts) {
        if (!entry.interfaceName.empty() && InputParameters::NameEquals(entry.interfaceName, description.interfaceName)) {
            return AddDevice(entry.layout.name(), description);
        }
    }
    Log::Error("[InputSystem] No layout matches a device with interface '{}' (product '{}'); register one first",
               description.interfaceName, description.product);
    return nullptr;
}

InputDevice* InputSystem::AddDevice(std::string_view layoutName, InputDeviceDescription description) {
    EnsureBuiltIns();
    SystemState& state = State();
    const LayoutEntry* entry = FindEntry(layoutName);
    if (!entry) {
        Log::Error("[InputSystem] Cannot add a device of layout '{}': no such layout", layoutName);
        return nullptr;
    }
    std::unique_ptr<InputDevice> device = entry->factory ? entry->factory() : std::make_unique<InputDevice>();
    if (!device) {
        Log::Error("[InputSystem] The factory of layout '{}' made no device", layoutName);
        return nullptr;
    }
    device->_name = UniqueName(entry->layout.name());
    device->_description = std::move(description);
    // A failed build drops the device here, before it takes an id or enters any list.
    if (!device->Build(entry->layout, LayoutChain(entry->layout))) return nullptr;
    // Ids only count up, and Reset leaves the counter alone. An event queued for a removed device
    // therefore can't reach a newer one, although names are reused.
    device->_deviceId = state.nextDeviceId++;
    device->FinishSetup();
    InputDevice* added = device.get();
    state.owned.push_back(std::move(device));
    state.devices.push_back(added);
    added->_added = true;
    added->MakeCurrent();
    // Bindings are resolved before the signal, so subscribers find the enabled maps already bound
    // to the new device.
    ResolveMaps();
    state.deviceChanged.Invoke(*added, InputDeviceChange::Added);
    return added;
}

void InputSystem::RemoveDevice(InputDevice* device) {
    SystemState& state = State();
    auto it = std::find(state.devices.begin(), state.devices.end(), device);
    if (!device || it == state.devices.end()) return;
    // Off the list first, so that the maps rebind without this device. The object itself lives
    // until the last line, because the subscribers and OnRemoved still use it.
    state.devices.erase(it);
    device->_added = false;
    ResolveMaps();
    state.deviceChanged.Invoke(*device, InputDeviceChange::Removed);
    device->OnRemoved();
    std::erase_if(state.owned, [device](const std::unique_ptr<InputDevice>& owned) { return owned.get() == device; });
}

const std::vector<InputDevice*>& InputSystem::devices() { return State().devices; }

InputDevice* InputSystem::FindDevice(std::string_view layout) {
    for (InputDevice* device : State().devices) {
        if (device->IsLayout(layout)) return device;
    }
    return nullptr;
}

Signal<InputDevice&, InputDeviceChange>& InputSystem::deviceChanged() { return State().deviceChanged; }

bool InputSystem::QueueStateEvent(InputDevice& device, FourCC format, const void* data, std::size_t size, double time) {
    if (!device.added()) {
        Log::Error("[InputSystem] A state event for '{}' was dropped: the device is not added", device.name());
        return false;
    }
    // Update copies the bytes with no further check, so a record that doesn't match the device's
    // state exactly has to be refused here.
    if (!(format == device.stateFormat()) || size != device.stateSize()) {
        Log::Error("[InputSystem] A state event for '{}' was dropped: it carries '{}' of {} bytes, the device holds '{}' "
                   "of {} bytes",
                   device.name(), format.ToString(), size, device.stateFormat().ToString(), device.stateSize());
        return false;
    }
    SystemState& state = State();
    QueuedEvent event;
    event.deviceId = device.deviceId();
    event.offset = 0;
    event.size = static_cast<std::uint32_t>(size);
    event.data = state.eventData.size();
    event.time = time < 0.0 ? Time::unscaledTime() : time;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    state.eventData.insert(state.eventData.end(), bytes, bytes + size);
    // Pending state runs ahead of the live state, so a single-control change queued after this
    // record starts from its bytes.
    std::memcpy(device._pendingState.data(), bytes, size);
    state.events.push_back(event);
    return true;
}

bool InputSystem::QueueDeltaStateEvent(InputControl& control, const InputValue& value, double time) {
    InputDevice& device = control.device();
    if (!device.added()) {
        Log::Error("[InputSystem] A change of '{}' was dropped: the device is not added", control.path());
        return false;
    }
    // The value goes into the pending state first, and the bytes for the event are then taken from
    // there. If two buttons share a byte, pressing both in one frame queues the byte with the
    // first bit set, then with both set. Starting from the live state, the second event would
    // release the first button again.
    if (!control.WriteValueInto(device._pendingState.data(), value)) {
        Log::Error("[InputSystem] A change of '{}' was dropped: the control stores no value", control.path());
        return false;
    }
    SystemState& state = State();
    QueuedEvent event;
    event.deviceId = device.deviceId();
    event.offset = control.StateBegin();
    // The event covers only the control's own byte range: a control spanning bytes 4 to 8 gives
    // offset 4 and size 4.
    event.size = control.StateEnd() - event.offset;
    event.data = state.eventData.size();
    event.time = time < 0.0 ? Time::unscaledTime() : time;
    const std::uint8_t* begin = device._pendingState.data() + event.offset;
    state.eventData.insert(state.eventData.end(), begin, begin + event.size);
    state.events.push_back(event);
    return true;
}

void InputSystem::Update() {
    EnsureBuiltIns();
    SystemState& state = State();
    if (state.updating) {
        Log::Error("[InputSystem] Update was called from inside an update; the call is ignored");
        return;
    }
    state.updating = true;
    ++state.updateCount;
    PointerPolling::BeginFrame();
    // Taken before any control is reset or any event applied, so it holds the state as the last
    // update left it, however many events follow.
    for (InputDevice* device : state.devices) {
        device->_previousState.assign(device->_state.begin(), device->_state.end());
    }
    for (InputDevice* device : state.devices) {
        bool changed = false;
        for (InputControl* control : device->_resetControls) {
            if (control->ReadValue().Magnitude() == 0.0f) continue;
            const InputValue zero = InputValue::Zero(control->dimensions());
            // Both copies have to go back to zero. With only the live one cleared, the next change
            // to a neighbouring control could bring the old value back from the pending state.
            // Events already queued carry their own bytes, so a scroll that arrived for this
            // update is still applied below.
            control->WriteValueInto(device->_state.data(), zero);
            control->WriteValueInto(device->_pendingState.data(), zero);
            changed = true;
        }
        if (changed) NotifyMaps(*device);
    }
    // Hooks may add or remove devices; walk a snapshot and skip the ones gone.
    state.deviceScratch.assign(state.devices.begin(), state.devices.end());
    for (InputDevice* device : state.deviceScratch) {
        if (std::find(state.devices.begin(), state.devices.end(), device) == state.devices.end()) continue;
        if (auto* receiver = dynamic_cast<IInputUpdateCallbackReceiver*>(device)) receiver->OnUpdate();
    }
    state.mapScratch.assign(state.enabledMaps.begin(), state.enabledMaps.end());
    for (InputActionMap* map : state.mapScratch) {
        if (IsEnabled(map)) map->RunInitialStateChecks();
    }
    // Swapping after the hooks lets events they queue take part in this update. Events queued by
    // actions during the loop below land in the other buffer and wait for the next update, so the
    // loop's vectors don't change under it.
    state.processing.swap(state.events);
    state.processingData.swap(state.eventData);
    for (const QueuedEvent& event : state.processing) {
        // Looked up anew for each event, since an action run by an earlier one may have removed
        // the device.
        InputDevice* device = FindById(event.deviceId);
        if (!device) continue;
        std::memcpy(device->_state.data() + event.offset, state.processingData.data() + event.data, event.size);
        device->_lastUpdateTime = event.time;
        // While the maps react, currentTime returns the event's own time instead of the time of
        // the update.
        state.eventTime = event.time;
        NotifyMaps(*device);
    }
    state.eventTime = -1.0;
    state.processing.clear();
    state.processingData.clear();
    state.updating = false;
}

std::int64_t InputSystem::updateCount() { return State().updateCount; }

double InputSystem::currentTime() {
    const double time = State().eventTime;
    return time >= 0.0 ? time : Time::unscaledTime();
}

void InputSystem::AttachTo(Platform& platform) {
    Detach();
    EnsureBuiltIns();
    SystemState& state = State();
    if (platform.HasGraphics()) {
        // Lets SDL report joystick input while the window has no focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) {
            // Not fatal: the bridge still starts, but is told that the controller subsystems are
            // not running.
            Log::Warning("[InputSystem] Game controllers and joysticks are unavailable: {}", SDL_GetError());
        } else {
            state.sdlSubsystemsStarted = true;
        }
    }
    state.bridge = std::make_unique<SdlInputBridge>();
    state.bridge->Start(platform.window(), platform.ScreenWidth(), platform.ScreenHeight(), state.sdlSubsystemsStarted);
    state.platform = &platform;
    // The subscription holds this raw pointer, so Detach has to unsubscribe before it destroys the
    // bridge.
    SdlInputBridge* bridge = state.bridge.get();
    state.platformToken = platform.EventReceived.Subscribe([bridge](const SDL_Event& event) { bridge->HandleEvent(event); });
}

// Each step checks or tolerates a missing part, so calling it while detached does nothing. It has
// to run while the platform still exists, because it unsubscribes through the stored pointer. The
// SDL subsystems go last, and only if AttachTo started them.
void InputSystem::Detach() {
    SystemState& state = State();
    if (state.platform) state.platform->EventReceived.Unsubscribe(state.platformToken);
    state.platform = nullptr;
    state.platformToken = 0;
    if (state.bridge) state.bridge->Stop();
    state.bridge.reset();
    if (state.sdlSubsystemsStarted) SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
    state.sdlSubsystemsStarted = false;
}

SdlInputBridge* InputSystem::sdlBridge() { return State().bridge.get(); }

void InputSystem::Reset() {
    Detach();
    SystemState& state = State();
    // A copy, because a map being disabled takes itself off the list being walked.
    std::vector<InputActionMap*> maps = state.enabledMaps;
    for (InputActionMap* map : maps) map->Disable();
    state.enabledMaps.clear();
    while (!state.devices.empty()) RemoveDevice(state.devices.back());
    state.owned.clear();
    state.events.clear();
    state.eventData.clear();
    state.layouts.clear();
    state.builtInsRegistered = false;
    // Cleared only after the devices are gone, so subscribers still hear of each removal. They
    // have to subscribe again after a reset.
    state.deviceChanged.Clear();
    state.eventTime = -1.0;
    PointerPolling::Reset();
    EnsureBuiltIns();
}

void InputSystem::AddEnabledMap(InputActionMap* map) {
    std::vector<InputActionMap*>& maps = State().enabledMaps;
    // Adding a map twice keeps one entry, so it is notified once per event and a single removal is
    // enough.
    if (std::find(maps.begin(), maps.end(), map) == maps.end()) maps.push_back(map);
}

void InputSystem::RemoveEnabledMap(InputActionMap* map) { std::erase(State().enabledMaps, map); }

} // namespace engine
