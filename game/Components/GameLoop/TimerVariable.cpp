/*
 * Keeps a countdown's starting length beside its current value and derives the elapsed share from
 * the two.
 */
#include "game/Components/GameLoop/TimerVariable.h"

namespace game {

void TimerVariable::SetInitialValue(int value) {
    initialValue = value;
    // Comes after initialValue is stored, so a listener that calls GetProgress during this change
    // already sees the new length.
    SetValue(static_cast<float>(value));
}

float TimerVariable::GetProgress() const {
    // Prevents a division by zero. With initialValue 60 and 45 left, the result is 1 - 0.75 =
    // 0.25.
    if (initialValue == 0) return 0.0f;
    return 1.0f - Value() / static_cast<float>(initialValue);
}

void TimerVariable::Deserialize(const engine::AssetReader& reader) {
    engine::FloatVariable::Deserialize(reader);
    reader.Read("initialValue", initialValue);
}

} // namespace game
