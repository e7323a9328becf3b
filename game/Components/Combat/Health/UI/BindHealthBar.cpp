/*
 * Follows a health's signals and turns them into show, update and hide calls on a bar. Awake
 * resolves both ends and subscribes; the first death or the component's destruction unsubscribes,
 * and later health changes no longer reach the bar.
 */
#include "game/Components/Combat/Health/UI/BindHealthBar.h"

#include "game/Components/Combat/Health/HealthComponent.h"
#include "game/Components/Combat/Health/UI/HealthBarUI.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace game::Combat {

void BindHealthBar::Awake() {
    if (!healthComponent) healthComponent = gameObject()->GetComponentInParent<HealthComponent>();
    if (!healthBarUI) healthBarUI = gameObject()->GetComponent<HealthBarUI>();
    HealthComponent* health = healthComponent.Get();
    HealthBarUI* bar = healthBarUI.Get();
    if (!health || !bar) {
        engine::Log::Error("[BindHealthBar] Health component or HealthBarUI not found on {}", gameObject()->name());
        // Returning before the subscriptions leaves both tokens at 0, so StopListening has nothing
        // to undo.
        SetEnabled(false);
        return;
    }
    bar->Initialize();
    bar->Hide();
    _changedToken = health->OnHealthChanged.Subscribe([this](HealthChangeData change) { OnHealthChanged(change); });
    _deathToken = health->OnDeath.Subscribe([this](const Data::DeathData& death) { OnDeath(death); });
}

// The handlers capture this, so they must be gone from the signals before the component is.
void BindHealthBar::OnDestroy() { StopListening(); }

void BindHealthBar::OnHealthChanged(const HealthChangeData& change) {
    HealthComponent* health = healthComponent.Get();
    HealthBarUI* bar = healthBarUI.Get();
    if (!health || !bar || change.HealthDelta >= 0.0f) return;
    // A single blow from full health to zero leaves the bar hidden.
    if (change.CurrentHealth <= 0.0f && change.PreviousHealth == health->maxHealth) return;
    // A kill from 60 of 100 gets here too: the bar shows 0, and OnDeath, raised next, hides it
    // again.
    bar->Show();
    bar->UpdateHealthBar(change.CurrentHealth, change.MaxHealth);
}

void BindHealthBar::OnDeath(const Data::DeathData&) {
    StopListening();
    if (HealthBarUI* bar = healthBarUI.Get()) bar->Hide();
}

void BindHealthBar::StopListening() {
    HealthComponent* health = healthComponent.Get();
    if (!health) return;
    if (_changedToken) health->OnHealthChanged.Unsubscribe(_changedToken);
    if (_deathToken) health->OnDeath.Unsubscribe(_deathToken);
    // Cleared tokens make a second call, on destruction after a death, do nothing.
    _changedToken = 0;
    _deathToken = 0;
}

} // namespace game::Combat
