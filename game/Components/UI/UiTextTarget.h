#pragma once

#include "game/Scripts/Systems/CurrencySystem/ITextTarget.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

// Lets the currency bindings (and anything else that writes an ITextTarget) write into an
// interface text: the text on its own object unless `text` names another.
class UiTextTarget : public engine::Component, public ITextTarget {
public:
    engine::Ref<engine::Text> text;

    engine::Object* TextLifetime() const override { return const_cast<UiTextTarget*>(this); }
    // Writes into the text; nothing without one.
    void SetText(const std::string& value) override;

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

} // namespace game
