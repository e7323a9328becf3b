#pragma once

#include "game/Modules/Tutorial/TutorialPopupBase.h"

#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace engine {
class RectTransform;
class Text;
class Tween;
} // namespace engine

namespace game {

// The tutorial's text popup: placed at its origin plus the offset (or at the offset from its
// anchor without an origin), pushed back inside the screen, and its text typed in over Duration
// seconds of real time. The close event closes it while it is open (from the start of its
// fade-in, so a stage that ends early still closes it).
class TutorialPopup : public TutorialPopupBase {
public:
    static constexpr float ZERO_ORIGIN_SQUARED = 1e-10f;

    // Text Animation Duration
    float Duration = 0.5f;

    // Types the text in over Duration (tags of rich text are not typed).
    void SetText(const std::string& text);
    // The first `visible` characters of `text`, rich-text tags kept whole.
    static std::string VisiblePrefix(const std::string& text, int visible);
    static int VisibleLength(const std::string& text);

protected:
    void SetParams(TutorialPopupData data) override;
    void OnStartedShowing() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    friend struct TutorialPopupTestAccess;
    friend class TutorialSetup;

    void Place(const TutorialPopupData& data);
    void KeepOnScreen();
    void StopListening();

    engine::VoidEvent* _onCloseEvent = nullptr;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::RectTransform> _rectTransform;

    std::string _fullText;
    std::shared_ptr<engine::Tween> _typing;
    engine::SubscriptionToken _closeToken = 0;
};

} // namespace game
