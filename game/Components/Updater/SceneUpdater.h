#pragma once

#include "game/Components/Updater/IUpdater.h"

#include "engine/core/Component.h"

namespace game {

// A scene's per-frame callback source: while active, its Update calls the ticks in the order
// they were added. Made by UpdaterInstaller from the "Infrastructure/SceneUpdater" template.
class SceneUpdater : public engine::Component, public IUpdater {
public:
    static constexpr const char* SceneUpdaterPath = "Infrastructure/SceneUpdater";

    UpdateCallbackList& OnUpdate() override { return _onUpdate; }
    void SetState(bool isActive) override { _isActive = isActive; }
    bool IsActive() const { return _isActive; }

protected:
    void Update() override;

private:
    bool _isActive = false;
    UpdateCallbackList _onUpdate;
};

} // namespace game
