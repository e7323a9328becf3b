#pragma once

#include "game/Modules/UIModule/Scripts/Popups/IPopupParam.h"

#include "engine/math/Vector3.h"

#include <string>

namespace game {

// What a tutorial popup shows and where: the origin's world position (zero: none) and the offset from it.
class TutorialPopupData : public IPopupParam {
public:
    TutorialPopupData() = default;
    TutorialPopupData(const engine::Vector3& origin, const engine::Vector3& offset, std::string text)
        : OriginPosition(origin), OffsetVector(offset), Text(std::move(text)) {}

    engine::Vector3 OriginPosition;
    engine::Vector3 OffsetVector;
    std::string Text;
};

} // namespace game
