#pragma once

#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Core/Gameplay/Food/IFoodSpawner.h"
#include "game/Scripts/Core/Gameplay/Food/SceneServiceRef.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/di/InjectArgs.h"

#include <cstdint>
#include <vector>

namespace game {

class CurvedValue;
class FoodPiece;
class IFoodSpawner;
class ILocalSnakeGetter;
class IUpdater;
class SnakeCamera;

// Decides which food pieces are drawn: on an interval (by the camera's zoom) every piece is
// switched on exactly when the main camera sees it; every frame the visible pieces are tilted for
// their place on the screen and their outlines scaled for the camera's height. The first time the
// player's camera reaches its farthest setting, every piece takes the far look (a fixed tilt, no
// shadow) for the rest of the scene. A configuration asset bound in the game scene.
//   {"$type": "FoodRenderingManager", "checkIntervalCurve": {"$ref": "..."}, "checkViewportOffset": 0.1}
class FoodRenderingManager : public engine::Asset, public engine::IDisposable {
public:
    // Seconds between visibility checks before the camera is known (or without a curve).
    static constexpr float DEFAULT_CHECK_INTERVAL = 0.1f;

    // The check interval by the camera's distance progress (0..1).
    CurvedValue* checkIntervalCurve = nullptr;
    // Inset of the tested window in viewport units; positive shrinks it.
    float checkViewportOffset = 0.1f;

    ~FoodRenderingManager() override;
    void Deserialize(const engine::AssetReader& reader) override;

    // Injection, once per game scene: stores the sources and adds the per-frame step to the
    // always-running updater (a missing updater is logged: nothing is culled).
    void Construct(IFoodSpawner* foodSpawner, engine::Optional<IUpdater> updater, engine::Optional<ILocalSnakeGetter> localSnakeGetter);
    // The per-frame step.
    void Tick();
    // Removes the per-frame step. Safe to call twice.
    void Dispose() override;

    // True once the far look was taken in this scene.
    bool IsCameraFarAway() const { return _isCameraFarAway; }
    // The seconds between checks now.
    float CheckInterval() const;

protected:
    // The player's camera state: false while there is no camera yet.
    virtual bool ReadCamera(float& distanceProgress, bool& distanceAtMax);

private:
    void CheckVisibility();
    void TakeFarLook();
    void UpdateNearLook();

    IFoodSpawner* _foodSpawner = nullptr;
    SceneServiceRef<IUpdater> _updater;
    ILocalSnakeGetter* _localSnakeGetter = nullptr;
    engine::Ref<SnakeCamera> _snakeCamera;
    // The pieces the last check found in view: the near look touches these alone.
    std::vector<FoodPiece*> _visible;
    std::uint64_t _updateToken = 0;
    double _lastCheckTime = 0.0;
    bool _isCameraFarAway = false;
    bool _hasCamera = false;
    float _distanceProgress = 0.0f;
};

} // namespace game
