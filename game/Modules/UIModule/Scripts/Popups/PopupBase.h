#pragma once

#include "game/AmazonFireTvHelper/Input/ISelectFirstUIItem.h"
#include "game/Modules/UIModule/Scripts/Popups/IElement.h"
#include "game/Modules/UIModule/Scripts/Popups/IInitializable.h"

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/GameEvent.h"

#include <memory>
#include <vector>

namespace engine {
class CanvasGroup;
class Tween;
class TweenAnimationComponent;
} // namespace engine

namespace game {

// What every popup shares whatever event opens it (BasePopup adds the typed event): created once,
// hidden, and opened and closed by fades of its canvas group. Opening: the collected animations
// restart, raycasts are blocked at once, and the fade-in completion makes it interactable (and,
// with changeScreenStateOnShow, switches the screens that listen to changeScreenState off).
// Closing switches those screens on at once and the fade-out completion ends interaction, raycast
// blocking and calls OnHidden. Opening or closing mid-fade kills every tween of the canvas group
// and fades on from where it is. The fades are linked to the popup's object.
class PopupBase : public engine::Component, public IElement, public IInitializable<engine::Asset>, public ISelectFirstUIItem {
public:
    engine::BoolEvent* changeScreenState = nullptr;
    bool changeScreenStateOnShow = false;
    bool playAnimationBeforeShow = true;

    // Opens the popup through its element (itself once initialised).
    void ShowElement();
    // Closes it; close buttons call this.
    void Close();
    // Called once by the popup initializer with the opening event asset.
    void Init(engine::Asset* onShowEvent) override;
    // As for screens: selects its main or first usable control while interactable.
    void SelectFirstUIItem() override;

    bool initialised() const { return _element != nullptr; }
    engine::CanvasGroup* canvasGroup() const { return _canvasGroup; }
    std::vector<engine::TweenAnimationComponent*> animations() const;

protected:
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    // Keeps the event when it is of the popup's type (empty otherwise).
    virtual void TakeShowEvent(engine::Asset* onShowEvent) = 0;
    // Base: raises changeScreenState false when the popup uses it.
    virtual void OnShown();
    virtual void OnInited() {}
    virtual void OnHidden() = 0;
    virtual void SubscribeShowElement() = 0;
    virtual void UnsubscribeShowElement() = 0;
    virtual void SubscribeToSubscriptionEvents() {}
    virtual void UnsubscribeFromSubscriptionEvents() {}
    // Base: raycast blocking on.
    virtual void OnStartedShowing();

    engine::CanvasGroup* _canvasGroup = nullptr;
    IElement* _element = nullptr;
    bool _hasChildrenSelectable = true;
    std::vector<engine::Ref<engine::TweenAnimationComponent>> _animations;

private:
    friend struct IapShopTemplates;
    friend class RoadMapSetup;

    // The fades; not replaceable.
    void Show() final;
    void Hide() final;
    void Fade(float to, bool showing);

    float _animDuration = 0.5f;
};

} // namespace game
