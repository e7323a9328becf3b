/*
 * Turns the rate-us event on the bus into a call on a replaceable implementation, staying
 * subscribed for exactly the object's lifetime.
 */
#include "game/WexoToolKit/Runtime/Core/NativeRateUs.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"

namespace game {

NativeRateUs::NativeRateUs(std::unique_ptr<IRateUs> implementation) : _implementation(std::move(implementation)) {
    // The event carries no payload; the handler reads none.
    _subscription = EventsObserver::Instance().SubscribeToEvent(EventsNameCreator::GetName(RateUsEnum::RequestNativeShow), [this](EventPayload*) { OnNativeRequested(); });
}

NativeRateUs::~NativeRateUs() {
    // The handler holds a raw `this`, so the subscription must not outlive the object.
    EventsObserver::Instance().UnsubscribeFromEvent(EventsNameCreator::GetName(RateUsEnum::RequestNativeShow), _subscription);
}

void NativeRateUs::ShowNativeRateUs() {
    if (_implementation) _implementation->ShowRateUS();
}

void NativeRateUs::SetImplementation(std::unique_ptr<IRateUs> implementation) {
    _implementation = std::move(implementation);
    // Only this call sets readiness, even for null; an implementation given to the constructor
    // leaves IsReady false.
    _isReady = true;
}

} // namespace game
