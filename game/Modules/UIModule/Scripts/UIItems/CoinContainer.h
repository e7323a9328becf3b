#pragma once

#include "game/Scripts/Systems/CurrencySystem/ITextTarget.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

// A coin amount label; as an ITextTarget a currency counter can write into it.
class CoinContainer : public engine::Component, public ITextTarget {
public:
    // The label := the value in decimal.
    void SetValue(int value);

    engine::Object* TextLifetime() const override { return const_cast<CoinContainer*>(this); }
    void SetText(const std::string& text) override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::Text> _label;
};

} // namespace game
