/*
 * Puts a currency's sprite and amount into an icon and a label. Amounts from Bind, from a change
 * signal or from Initialize all end in SetText, and sprite names end in SetIcon, so resizing and
 * null handling each sit in one place. _bound and _token form a pair, set together in Bind and
 * cleared together in Unbind; a null _bound means that no subscription is held.
 */
#include "game/Components/UI/Scripts/CurrencyItem.h"

#include "game/Components/Helpers/UIHelper.h"
#include "game/Components/UI/UiSprites.h"
#include "game/Module/Utils/Scripts/Extensions/FloatToUiExtension.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void CurrencyItem::Start() {
    if (autoBind) Bind();
    if (bindAttractor && currency) {
        if (engine::Image* image = icon.Get()) currency->SetEffectToTransform(image->transform());
    }
}

void CurrencyItem::OnDestroy() { Unbind(); }

void CurrencyItem::Bind() {
    if (!currency) {
        engine::Log::Warning("[CurrencyItem] {} has no currency to bind", name());
        return;
    }
    // Has to come before _bound and _token are overwritten: with the old token lost, the earlier
    // currency would go on calling this item.
    Unbind();
    _bound = currency;
    // The handler holds a plain this pointer, which is why OnDestroy must unbind.
    _token = currency->OnValueChanged.Subscribe([this](const CurrencyData& value) { OnCurrencyValueChanged(value); });
    SetSprite(currency->CurrencySprite);
    // The subscription brings later changes only, so the present amount is written here.
    SetAmount(currency->Value().Coins);
}

void CurrencyItem::Unbind() {
    if (_bound) _bound->OnValueChanged.Unsubscribe(_token);
    _bound = nullptr;
    _token = 0;
}

void CurrencyItem::Initialize(game::Currency* shown, int amount, const std::string& format) {
    if (shown) SetSprite(shown->CurrencySprite);
    SetText(FloatToUiExtension::ToUiFormat(amount, format));
}

void CurrencyItem::SetIcon(std::shared_ptr<engine::Sprite> sprite) {
    engine::Image* image = icon.Get();
    if (image && sprite) image->SetSprite(std::move(sprite));
}

void CurrencyItem::SetAmount(int amount) { SetText(FloatToUiExtension::ToUiFormat(amount, "{0}")); }

void CurrencyItem::SetText(const std::string& text) {
    engine::Text* label = amountText.Get();
    if (!label) return;
    label->SetText(text);
    if (!autoTextSize) return;
    if (auto* rect = label->rectTransform()) {
        // Measured from the label after the write, so the new text counts. Only the width is
        // applied; the height stays as laid out.
        const engine::Vector2 size = UIHelper::SetupTextRectSize(label->fontSize(), label->text(), rect->rect().size());
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    }
}

void CurrencyItem::SetSprite(const std::string& sprite) { SetIcon(UiSprites::Find(sprite)); }

void CurrencyItem::OnCurrencyValueChanged(const CurrencyData& value) { SetAmount(value.Coins); }

} // namespace game
