#pragma once

#include "engine/assets/Asset.h"
#include "engine/ui/TweenAnimationSettings.h"

#include <string_view>
#include <vector>

namespace engine {

// A configuration asset of named animations ("$type": "TweenAnimationPreset",
// "animations": [settings, ...]) that screens and buttons attach by name.
class TweenAnimationPreset : public Asset {
public:
    std::vector<TweenAnimationSettings> animations;

    void Deserialize(const AssetReader& reader) override;
    // The animation with this id, or null.
    const TweenAnimationSettings* Find(std::string_view id) const;
};

} // namespace engine
