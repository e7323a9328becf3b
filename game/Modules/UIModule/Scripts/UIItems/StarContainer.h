#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace engine {
class Sequence;
}

namespace game {

class Star;

// A row of stars that fills up to a progress, one star after another (0.6 s each plus 0.1 s).
class StarContainer : public engine::Component {
public:
    static constexpr float INTERVAL = 0.1f;

    // Every star blank.
    void SetBlankSprites();
    // Every star blank, then (progress > 0) fills the first min(stars, progress) in turn. A fill
    // still running from an earlier call is stopped.
    void SetProgress(int progress);
    // Appends star `index`'s fill and a 0.1 s pause to the sequence when `state`, leaving it paused;
    // does nothing otherwise or for an index out of range.
    void FillStar(int index, bool state);

    const std::shared_ptr<engine::Sequence>& sequence() const { return _sequence; }

protected:
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    friend struct StarContainerTestAccess;

    std::vector<engine::Ref<Star>> _stars;

    std::shared_ptr<engine::Sequence> _sequence;
};

} // namespace game
