/*
 * Animates a currency count: each change replaces the running sequence with a tween whose setter
 * updates both _currentValue and the text.
 */
#include "game/Scripts/Systems/CurrencySystem/BindCurrencyText.h"

#include "engine/tween/Tweens.h"

#include <string>

namespace game {

void BindCurrencyText::Start() {
    _mySequence = engine::Tweens::MakeSequence();
    if (AssetVariable) ShowValue(AssetVariable->Value().Coins);
}

void BindCurrencyText::OnDestroy() {
    // The tween's callbacks capture a raw this, so they must stop before the component goes.
    if (_mySequence) _mySequence->Kill();
    _mySequence.reset();
    AssetCurrencyListener::OnDestroy();
}

void BindCurrencyText::ValueChanged(const CurrencyData& value) {
    _targetValue = value.Coins;
    // An older count left running would end on its own, older amount.
    if (_mySequence) _mySequence->Kill();
    _mySequence = engine::Tweens::MakeSequence();
    // The getter supplies the number on screen, so a count from 40 to 100 killed at 70 by a new
    // value of 120 continues from 70 to 120.
    auto count = engine::Tweens::To([this] { return _currentValue; }, [this](const int& shown) { ShowValue(shown); }, _targetValue,
                                    _animationDuration);
    const bool flies = AssetVariable && AssetVariable->CurrencyFX != FxEnum::None;
    count->SetDelay(flies ? _animationDelay : 0.0f);
    _mySequence->Append(count);
    _mySequence->SetLink(gameObject());
}

void BindCurrencyText::ShowValue(int value) {
    _currentValue = value;
    if (CoinsCountText) CoinsCountText->SetText(std::to_string(value));
}

} // namespace game
