#include "game/Plugins/TweenComponents/TweenSettings.h"

namespace game {

TweenSettings TweenSettings::GetCopy() const {
    TweenSettings copy = *this;
    copy.curve = engine::EaseCurve();
    for (const engine::EaseCurve::Key& key : curve.keys()) copy.curve.AddKey(key);
    copy.onStartEvent = nullptr;
    copy.onCompleteEvent = nullptr;
    return copy;
}

} // namespace game
