#pragma once

#include "game/Scripts/Systems/CurrencySystem/ISpriteTarget.h"
#include "game/Scripts/Systems/CurrencySystem/ITextTarget.h"

#include "engine/core/Object.h"

namespace game {

// A weak handle to an interface target (ITextTarget or ISpriteTarget): Get() answers null once the
// target's lifetime object is destroyed, so a binding never writes into a freed widget.
template <typename I>
class UiTargetRef {
public:
    UiTargetRef() = default;
    UiTargetRef(I* target) : _target(target), _lifetime(target ? Lifetime(*target) : nullptr) {}

    // The target, or null when unset or destroyed.
    I* Get() const { return _target && _lifetime.IsAlive() ? _target : nullptr; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    static engine::Object* Lifetime(const ITextTarget& target) { return target.TextLifetime(); }
    static engine::Object* Lifetime(const ISpriteTarget& target) { return target.SpriteLifetime(); }

    I* _target = nullptr;
    engine::Ref<engine::Object> _lifetime;
};

} // namespace game
