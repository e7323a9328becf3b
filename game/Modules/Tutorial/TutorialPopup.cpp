/*
 * Fills, positions and types out the tutorial's text popup. SetParams runs the steps in a fixed
 * order: it empties the label, places the rect, pushes it inside the screen and then starts a
 * tween over the visible character count, which rewrites the label with an ever longer prefix of
 * _fullText. The close event is subscribed when showing starts and dropped on hide or destroy,
 * with _closeToken recording whether a subscription is live.
 */
#include "game/Modules/Tutorial/TutorialPopup.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

// Gives the typing tween its end value: "<b>Hi</b>" counts as 2, and a two-byte UTF-8 character as
// 1. A '<' with no '>' after it counts as an ordinary character.
int TutorialPopup::VisibleLength(const std::string& text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        // Continuation bytes of a UTF-8 character are not characters of their own.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
    }
    return count;
}

// Has to skip tags by the same rule as VisibleLength, or the tween's last value would not show the
// whole text. For "<b>Hi</b>" and 1 the result is "<b>H</b>": the i raises count to 2 and is left
// out, while the closing tag is still copied.
std::string TutorialPopup::VisiblePrefix(const std::string& text, int visible) {
    std::string out;
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                out.append(text, i, close - i + 1);
                i = close;
                continue;
            }
        }
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts) ++count;
        // Past the visible characters only tags are kept, so that open tags still close.
        if (count <= visible) out.push_back(text[i]);
    }
    return out;
}

void TutorialPopup::SetText(const std::string& text) {
    _fullText = text;
    // A tween left from an earlier text would go on writing its own count into the same label.
    if (_typing) _typing->Kill();
    engine::Ref<TutorialPopup> self(this);
    // The count is shared on the heap because both lambdas outlive this call. The popup is looked
    // up through its Ref at each step, as it may be gone by then.
    auto shown = std::make_shared<int>(0);
    _typing = engine::Tweens::To([shown] { return *shown; },
                                 [self, shown](int value) {
                                     *shown = value;
                                     if (TutorialPopup* popup = self.Get()) {
                                         if (engine::Text* label = popup->_text.Get()) label->SetText(VisiblePrefix(popup->_fullText, value));
                                     }
                                 },
                                 VisibleLength(text), Duration);
    _typing->SetEase(engine::Ease::Linear).SetUpdate(true).SetLink(gameObject());
}

void TutorialPopup::SetParams(TutorialPopupData data) {
    if (engine::Text* label = _text.Get()) label->SetText("");
    Place(data);
    KeepOnScreen();
    SetText(data.Text);
    if (engine::RectTransform* rect = _rectTransform.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void TutorialPopup::Place(const TutorialPopupData& data) {
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    const engine::Vector3& origin = data.OriginPosition;
    // Compares squared lengths, so an origin within 0.00001 units of zero counts as none, and the
    // offset is then an anchored position instead of a world one.
    if (origin.x * origin.x + origin.y * origin.y + origin.z * origin.z < ZERO_ORIGIN_SQUARED) {
        rect->SetAnchoredPosition({data.OffsetVector.x, data.OffsetVector.y});
    } else {
        rect->SetPosition(origin + data.OffsetVector);
    }
}

// Compares world corners with the screen size directly, which holds while the canvas is in overlay
// coordinates. With a height of 1080 and a top edge at 1100, shift.y is -20. If both opposite
// edges stick out, the bottom edge wins over the top and the right edge over the left.
void TutorialPopup::KeepOnScreen() {
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const engine::Vector3& corner : rect->GetWorldCorners()) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    engine::Vector3 shift = engine::Vector3::zero();
    if (minY < 0.0f) {
        shift.y = -minY;
    } else if (maxY > height) {
        shift.y = height - maxY;
    }
    if (maxX > width) {
        shift.x = width - maxX;
    } else if (minX < 0.0f) {
        shift.x = -minX;
    }
    if (shift != engine::Vector3::zero()) rect->SetPosition(rect->position() + shift);
}

void TutorialPopup::OnStartedShowing() {
    TutorialPopupBase::OnStartedShowing();
    // The token check keeps a repeated show from subscribing a second time.
    if (_onCloseEvent && !_closeToken) {
        engine::Ref<TutorialPopup> self(this);
        _closeToken = _onCloseEvent->Subscribe([self] {
            if (TutorialPopup* popup = self.Get()) popup->Close();
        });
    }
}

void TutorialPopup::OnHidden() {
    StopListening();
    // The tween is killed before the label is cleared, so it cannot write text back into a hidden
    // popup.
    if (_typing) _typing->Kill();
    _typing.reset();
    _fullText.clear();
    if (engine::Text* label = _text.Get()) label->SetText("");
}

void TutorialPopup::OnDestroy() {
    StopListening();
    TutorialPopupBase::OnDestroy();
}

// Runs from both OnHidden and OnDestroy; the zeroed token makes the second call do nothing.
void TutorialPopup::StopListening() {
    if (_onCloseEvent && _closeToken) _onCloseEvent->Unsubscribe(_closeToken);
    _closeToken = 0;
}

} // namespace game
