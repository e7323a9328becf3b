/*
 * Lends pooled hit texts to callers and takes each one back through the completion callback given
 * to it. Awake has to fill the pool first; without a prefab, Spawn returns null.
 */
#include "game/Components/Combat/Health/UI/HitTextSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

namespace game::Combat {

void HitTextSpawner::Awake() {
    if (hitTextPrefab.empty()) {
        engine::Log::Error("[HitTextSpawner] No hit-text prefab on {}", name());
        return;
    }
    _pool.Initialize(hitTextPrefab, poolSize, transform(), _container);
    _initialized = true;
}

void HitTextSpawner::OnDestroy() {
    if (_initialized) _pool.Clear();
    _initialized = false;
}

HitTextUI* HitTextSpawner::Spawn(const DamageData& damageData, const std::string& predefinedText) {
    if (!_initialized) return nullptr;
    HitTextUI* text = _pool.Get(true);
    if (!text) return nullptr;
    // Stays zero when the spawner does not sit on a RectTransform.
    engine::Vector3 canvasSize;
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(transform())) canvasSize = {rect->rect().width, rect->rect().height, 0.0f};
    // The animation may outlast the spawner or the text, so the callback holds weak references and
    // checks both.
    engine::Ref<HitTextSpawner> self(this);
    engine::Ref<HitTextUI> textRef(text);
    text->Initialize(damageData, [self, textRef] {
        if (self && textRef) self->_pool.ReturnToPool(textRef.Get());
    }, canvasSize, predefinedText);
    return text;
}

} // namespace game::Combat
