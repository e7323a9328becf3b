/*
 * Duplicates a tween record without its events.
 */
#include "game/Plugins/TweenComponents/TweenSettings.h"

namespace game {

TweenSettings TweenSettings::GetCopy() const {
    TweenSettings copy = *this;
    copy.curve = engine::AnimationCurve();
    for (const engine::Keyframe& key : curve.keys()) copy.curve.AddKey(key);
    // The events are shared pointers, so keeping them would make both records raise the same
    // signals.
    copy.onStartEvent = nullptr;
    copy.onCompleteEvent = nullptr;
    return copy;
}

} // namespace game
