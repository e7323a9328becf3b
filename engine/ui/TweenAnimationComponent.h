#pragma once

#include "engine/core/Component.h"
#include "engine/signals/Signal.h"
#include "engine/ui/TweenAnimationSettings.h"

#include <memory>
#include <string>

namespace engine {

class Tween;

// The tween library's configured animation component: one tween built from its settings on its
// own object (the transform, the RectTransform, the canvas group or else the graphic for fades,
// the graphic for colours), linked to the object's lifetime and carrying the settings' id. With
// autoPlay it plays when the component starts; otherwise it waits, paused at its start, for
// Play or Restart. Completed is raised each time the tween completes. The ById calls act on every
// animation component of the same object whose id matches; RewindAll on every tween of that id.
class TweenAnimationComponent : public Component {
public:
    Signal<> Completed;

    const TweenAnimationSettings& settings() const { return _settings; }
    // Replaces the settings; a tween already built is killed and built again on the next use.
    void SetSettings(const TweenAnimationSettings& settings);
    const std::string& id() const { return _settings.id; }
    bool autoPlay() const { return _settings.autoPlay; }

    // Plays from where it is (builds the tween first when needed).
    void Play();
    // Back to its start (values included) and plays.
    void Restart();
    void Pause();
    // Back to its start, paused.
    void Rewind();
    // Jumps to its end (Completed is raised).
    void Complete();
    // Kills the tween; the next Play builds a new one.
    void Kill();
    bool IsPlaying() const;

    // The same on every matching component of this object; each answers how many it reached.
    int PlayById(const std::string& id);
    int RestartById(const std::string& id);
    int PauseById(const std::string& id);
    int RewindById(const std::string& id);
    int CompleteById(const std::string& id);
    // Rewinds every live tween with the id, anywhere.
    static int RewindAll(const std::string& id);

    // The tween, or null before it was built (or when its target is missing).
    const std::shared_ptr<Tween>& tween() const { return _tween; }

protected:
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    bool Ensure();
    std::shared_ptr<Tween> Build();
    template <typename Action>
    int ForEachWithId(const std::string& id, Action action);

    TweenAnimationSettings _settings;
    std::shared_ptr<Tween> _tween;
};

} // namespace engine
