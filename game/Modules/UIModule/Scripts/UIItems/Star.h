#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace engine {
class Image;
class Sequence;
} // namespace engine

namespace game {

// One star of a rating: a filled image over a blank one.
class Star : public engine::Component {
public:
    static constexpr float FILL_DURATION = 0.5f;
    static constexpr float TURN_DURATION = 0.3f;
    static constexpr float TURN_ANGLE = -30.0f;

    // Shows the blank star only.
    void SetBlank();
    // Shows the filled star only.
    void SetFilled();
    // Readies the filled image (scale 1.5, transparent) and answers a paused sequence of 0.6 s:
    // at once SetFilled (whatever the time scale), while the filled image shrinks to 1 and fades
    // in (0.5 s, InQuad) and the star turns to -30° and back (0.3 s each way).
    std::shared_ptr<engine::Sequence> GetFilledAnimation();

protected:
    bool WantsUpdate() const override { return false; }

private:
    friend struct StarTestAccess;

    // The filled star.
    engine::Ref<engine::Image> _star;
    // The empty star.
    engine::Ref<engine::Image> _blank;
};

} // namespace game
