#pragma once

#include "game/Scripts/Systems/CurrencySystem/ITextTarget.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

namespace game {

// One floating text entry of a SimpleTextPopup: a text and the canvas group that fades it. When
// unset, both are taken from the object (the text from its subtree) at creation.
class TextBlock : public engine::Component, public ITextTarget {
public:
    // The canvas group (null when there is none).
    engine::CanvasGroup* GetCanvasGroup() const { return _canvasGroup.Get(); }

    engine::Object* TextLifetime() const override { return const_cast<TextBlock*>(this); }
    void SetText(const std::string& text) override;

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    friend struct UiWidgetsSetup;
    friend struct TextBlockTestAccess;

    engine::Ref<engine::Text> _text;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

} // namespace game
