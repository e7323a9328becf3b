#pragma once

#include "game/Scripts/Systems/CurrencySystem/ISpriteTarget.h"
#include "game/Scripts/Systems/CurrencySystem/ITextTarget.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

namespace game {

class Currency;
struct CurrencyData;

// A currency icon with its amount in the short number format ("1.5K"): either bound to a Currency
// (it follows every change until destroyed) or filled once by Initialize. With bindAttractor the
// currency's flying effects fly to this icon. As an ITextTarget and ISpriteTarget the currency
// counter and icon bindings can also write into it.
class CurrencyItem : public engine::Component, public ITextTarget, public ISpriteTarget {
public:
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Image> icon;
    // Binds to the currency on the first frame.
    bool autoBind = false;
    // Not owned (assets live for the whole run).
    game::Currency* currency = nullptr;
    // Makes the icon the target of the currency's flying effects on the first frame.
    bool bindAttractor = false;
    // Sizes the text's rectangle to the amount after each write.
    bool autoTextSize = false;

    // Follows the currency: its icon, its amount now and at every change. Binding again first
    // drops the earlier binding. Logs and does nothing without a currency.
    void Bind();
    // Shows `amount` of that currency once, through the format ("{0}", "x{0}"); does not bind.
    void Initialize(game::Currency* shown, int amount, const std::string& format);
    // The icon's sprite; null leaves it as it is.
    void SetIcon(std::shared_ptr<engine::Sprite> sprite);
    // The text := the amount in the short number format.
    void SetAmount(int amount);

    bool isBound() const { return _bound != nullptr; }

    engine::Object* TextLifetime() const override { return const_cast<CurrencyItem*>(this); }
    void SetText(const std::string& text) override;
    engine::Object* SpriteLifetime() const override { return const_cast<CurrencyItem*>(this); }
    // The sprite of that name from the interface's sprite library (unknown names logged).
    void SetSprite(const std::string& sprite) override;

protected:
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnCurrencyValueChanged(const CurrencyData& value);
    void Unbind();

    game::Currency* _bound = nullptr;
    engine::SubscriptionToken _token = 0;
};

} // namespace game
