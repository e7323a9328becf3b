#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace sdk {

// What the sandbox puts on screen while one of its full-screen ads plays: an opaque layer over
// everything that names itself a sandbox ad, with the format, the placement and the seconds left.
// It takes every click and key while it is up (nothing under it is selected; the selection comes
// back when it closes), and the game's clock
// stands still under it, as an app is paused under a real ad: Show sets the time scale to 0 and
// Close gives back the scale it found.
class AdStandIn : public engine::Component {
public:
    // Above every canvas of the game, the toolkit and the offers.
    static constexpr int SORTING_ORDER = 32400;

    // Builds the layer and starts counting `seconds` of real time down on it.
    static AdStandIn* Show(const std::string& format, const std::string& placement, float seconds);
    // Restores the time scale and removes the layer; a second call does nothing.
    void Close();
    // The stand-in on screen, or null.
    static AdStandIn* Showing();

    const std::string& caption() const { return _caption; }
    float secondsLeft() const { return _secondsLeft; }

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Refresh();

    void GiveSelectionBack();

    engine::Text* _text = nullptr;
    engine::Ref<engine::GameObject> _selectedBefore;
    engine::Ref<engine::GameObject> _firstSelectedBefore;
    std::string _caption;
    float _secondsLeft = 0.0f;
    float _timeScaleBefore = 1.0f;
    bool _closed = false;
};

} // namespace sdk
