/*
 * Two components listen to the upgrade row on their own object and answer its upgrades, one by
 * restarting a tween, the other by playing particles. Awake finds the row, OnEnable subscribes
 * through Follow and OnDisable undoes that through Unfollow, so a disabled component hears
 * nothing.
 */
#include "game/Components/SimpleUpgrades/BindToUpgradeItem.h"

#include "game/Components/SimpleUpgrades/UpgradeItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/UiParticleSystem.h"
#include "engine/ui/TweenAnimationComponent.h"

namespace game {

namespace {

template <typename Handler>
void Follow(const engine::Ref<UpgradeItem>& item, engine::Ref<UpgradeItem>& followed, engine::SubscriptionToken& token, Handler handler) {
    UpgradeItem* row = item.Get();
    // A token other than 0 means that a subscription is already held, so enabling twice adds no
    // second handler.
    if (!row || token != 0) return;
    followed = row;
    token = row->OnUpgraded.Subscribe([handler](UpgradeVariable*) { handler(); });
}

void Unfollow(engine::Ref<UpgradeItem>& followed, engine::SubscriptionToken& token) {
    // The row may have been destroyed first; the reference then gives null and only the local
    // state is reset.
    if (UpgradeItem* row = followed.Get(); row && token != 0) row->OnUpgraded.Unsubscribe(token);
    followed = nullptr;
    token = 0;
}

} // namespace

void BindTweenToUpgradeItem::Awake() { upgradeItem = gameObject()->GetComponent<UpgradeItem>(); }

void BindTweenToUpgradeItem::OnEnable() {
    Follow(upgradeItem, _followed, _token, [this] {
        if (engine::TweenAnimationComponent* tween = tweenAnimation.Get()) tween->Restart();
    });
}

void BindTweenToUpgradeItem::OnDisable() { Unfollow(_followed, _token); }

void BindEffectToUpgradeItem::Awake() {
    upgradeItem = gameObject()->GetComponent<UpgradeItem>();
    if (engine::UiParticleSystem* particles = effect.Get()) particles->Stop();
}

void BindEffectToUpgradeItem::OnEnable() {
    Follow(upgradeItem, _followed, _token, [this] {
        if (engine::UiParticleSystem* particles = effect.Get()) particles->Play();
    });
}

void BindEffectToUpgradeItem::OnDisable() { Unfollow(_followed, _token); }

} // namespace game
