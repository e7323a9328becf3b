#pragma once

#include <functional>

namespace game {

// An animation code can drive; every call answers the animation, so calls chain.
class IAnimation {
public:
    using Handler = std::function<void()>;

    virtual ~IAnimation() = default;
    virtual IAnimation& Play() = 0;
    virtual IAnimation& Pause() = 0;
    virtual IAnimation& Restart() = 0;
    virtual IAnimation& Kill(bool complete) = 0;
    // Each replaces the one code handler of its notification.
    virtual IAnimation& OnStart(Handler handler) = 0;
    virtual IAnimation& OnComplete(Handler handler) = 0;
    virtual IAnimation& OnKill(Handler handler) = 0;
    virtual IAnimation& OnPause(Handler handler) = 0;
    virtual IAnimation& OnPlay(Handler handler) = 0;
};

} // namespace game
