/*
 * Writes a coin amount into a label as decimal text; without a label nothing happens.
 */
#include "game/Modules/UIModule/Scripts/UIItems/CoinContainer.h"

#include "engine/ui/Text.h"

namespace game {

void CoinContainer::SetValue(int value) { SetText(std::to_string(value)); }

void CoinContainer::SetText(const std::string& text) {
    if (engine::Text* label = _label.Get()) label->SetText(text);
}

} // namespace game
