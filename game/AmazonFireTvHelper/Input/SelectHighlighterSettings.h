#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

#include <string_view>

namespace game {

// How the selection outline looks round a control that has no fitter of its own: how far its
// edges reach beyond the control's (negative: outside), how thin it draws the outline sprite's
// ring (a larger multiplier draws it thinner) and its colour.
class SelectHighlighterSettings : public engine::Asset {
public:
    static constexpr std::string_view PATH = "Resources/UI/SelectHighlighter";

    float edge = -30.0f;
    float pixelsPerUnit = 6.0f;
    engine::Color color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
