/*
 * Ties a wheel to its arrow. Activate first subscribes to the arrow's index signal and then lets
 * the subclass start the arrow with the slot count. The indices come back through OnSlot, which
 * enlarges the matching slot and stores the multiplier that GetResult reads later. Both ending
 * paths stop the arrow before the listener hears of it.
 */
#include "game/Modules/Roulette/Scripts/BaseRoulette.h"

#include "game/Modules/UIModule/Scripts/Roulette/IRouletteListener.h"

#include "engine/core/Transform.h"

namespace game {

void BaseRoulette::FollowArrow() {
    Arrow* arrow = _arrow.Get();
    // Returning early for an arrow already followed keeps a repeated Activate from adding a second
    // subscription, which would run OnSlot twice per change.
    if (!arrow || arrow == _subscribedArrow.Get()) return;
    if (Arrow* previous = _subscribedArrow.Get()) previous->OnValueChanged.Unsubscribe(_arrowToken);
    _subscribedArrow = arrow;
    engine::Ref<BaseRoulette> self(this);
    _arrowToken = arrow->OnValueChanged.Subscribe([self](int index) {
        if (BaseRoulette* roulette = self.Get()) roulette->OnSlot(index);
    });
}

void BaseRoulette::OnDestroy() {
    if (Arrow* arrow = _subscribedArrow.Get()) arrow->OnValueChanged.Unsubscribe(_arrowToken);
}

void BaseRoulette::Activate() {
    FollowArrow();
    InitArrow(static_cast<int>(slices.size()));
}

void BaseRoulette::OnSlot(int index) {
    // All slots are reset before the range check, so an out-of-range index leaves none enlarged
    // while _currentBoost keeps its last value.
    for (const auto& slot : slicesTr) {
        if (engine::Transform* object = slot.Get()) object->SetLocalScale(engine::Vector3::one());
    }
    if (index < 0 || index >= static_cast<int>(slices.size())) return;
    if (index < static_cast<int>(slicesTr.size())) {
        if (engine::Transform* object = slicesTr[static_cast<std::size_t>(index)].Get()) object->SetLocalScale(engine::Vector3::one() * SELECTED_SCALE);
    }
    _currentBoost = slices[static_cast<std::size_t>(index)].boost;
    OnValueChanged.Invoke(_currentBoost);
}

int BaseRoulette::GetResult() {
    if (Arrow* arrow = _arrow.Get()) arrow->Disable();
    // 0, the value before any slot was reported, becomes 1, so the listener never gets a
    // multiplier below 1; 5 stays 5.
    return _currentBoost < 2 ? 1 : _currentBoost;
}

void BaseRoulette::GetResultAction() {
    const int boost = GetResult();
    if (_rouletteListener) _rouletteListener->OnGetResult(boost);
}

void BaseRoulette::DeclineAction() {
    if (Arrow* arrow = _arrow.Get()) arrow->DisableForce();
    if (_rouletteListener) _rouletteListener->OnDecline();
}

void BaseRoulette::Hold() {
    if (Arrow* arrow = _arrow.Get()) arrow->Hold();
}

void BaseRoulette::Resume() {
    if (Arrow* arrow = _arrow.Get()) arrow->Resume();
}

void CurvedRoulette::InitArrow(int count) {
    Arrow* arrow = _arrow.Get();
    if (!arrow) return;
    Arrow::Data data;
    data.slotsCount = count;
    data.angle = angleWheel;
    data.angleOffset = angleWheelOffset;
    data.duration = arrowDuration;
    data.offsetYarrow = offsetYarrow;
    arrow->Init(data);
}

void SimpleRoulette::InitArrow(int count) {
    Arrow* arrow = _arrow.Get();
    if (!arrow) return;
    Arrow::Data data;
    data.slotsCount = count;
    data.duration = arrowDuration;
    data.offsetYarrow = offsetYarrow;
    data.rectSize = _rectSize;
    data.marginBorders = _marginBorders;
    arrow->Init(data);
}

} // namespace game
