/*
 * Fills one settings record from an asset reader, key by key, each key spelled like the member it
 * fills.
 */
#include "engine/ui/TweenAnimationSettings.h"

#include "engine/assets/AssetReader.h"

namespace engine {

void TweenAnimationSettings::Deserialize(const AssetReader& reader) {
    reader.Read("id", id);
    reader.Read("kind", kind);
    // The three end values are read whatever the kind is; the animation component later uses the
    // one that suits the kind.
    reader.Read("endValue", endValue);
    reader.Read("endAlpha", endAlpha);
    reader.Read("endColor", endColor);
    reader.Read("duration", duration);
    reader.Read("delay", delay);
    reader.Read("ease", ease);
    reader.Read("loops", loops);
    reader.Read("loopType", loopType);
    reader.Read("relative", relative);
    reader.Read("from", from);
    reader.Read("isActive", isActive);
    reader.Read("autoPlay", autoPlay);
    reader.Read("autoKill", autoKill);
    reader.Read("ignoreTimeScale", ignoreTimeScale);
    reader.Read("vibrato", vibrato);
    reader.Read("elasticity", elasticity);
}

} // namespace engine
