/*
 * Mirrors an integer variable into a label. Start subscribes Show to later changes and calls it
 * once for the current value, and OnDestroy unsubscribes from the variable that issued the token.
 */
#include "game/Modules/UIModule/Scripts/UIItems/LevelNumberIndicator.h"

#include "engine/signals/Variable.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

void LevelNumberIndicator::Start() {
    if (!_levelVariable) return;
    _subscribed = _levelVariable;
    _token = _levelVariable->OnValueChanged.Subscribe([this](const int& value) { Show(value); });
    Show(_levelVariable->Value());
}

void LevelNumberIndicator::OnDestroy() {
    if (_subscribed) _subscribed->OnValueChanged.Unsubscribe(_token);
    _subscribed = nullptr;
}

void LevelNumberIndicator::Show(int value) {
    // A stored 0 reads "1".
    if (engine::Text* text = _levelNumber.Get()) text->SetText(std::to_string(value + 1));
}

} // namespace game
