#pragma once

#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/assets/AssetReader.h"
#include "engine/signals/Variable.h"

namespace game {

// Where the paid-product shop opens: a category, an entry inside a list category, or the category
// whose packs sell a currency. -1 and no currency: no focus.
struct FocusWhenOpenVariableData {
    FocusWhenOpenVariableData() = default;
    FocusWhenOpenVariableData(int index, int subIndex, game::Currency* currency) : index(index), subIndex(subIndex), currency(currency) {}

    int index = -1;
    int subIndex = -1;
    game::Currency* currency = nullptr;

    // Fields: "index", "subIndex", "currency" ({"$ref": ...}).
    void Deserialize(const engine::AssetReader& reader) {
        reader.Read("index", index);
        reader.Read("subIndex", subIndex);
        reader.ReadRef("currency", currency);
    }
};

// The paid-product shop's focus for its next opening. The record has no ==, so every SetValue
// counts as a change and reaches the listeners.
class FocusWhenOpenVariable : public engine::Variable<FocusWhenOpenVariableData> {
public:
    // Back to no focus (-1, -1, no currency).
    void Reset() { SetValue(FocusWhenOpenVariableData{}); }
};

} // namespace game
