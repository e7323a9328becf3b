#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenImage.h"

namespace engine {

enum class UiParticlePlayMode { OnCreation, Never };

// A particle system for the interface, drawn over the 3D scene with the screen images: its
// object's position is read as a screen point in pixels (x, y), and particles move in pixels
// (sizes too). It can follow an emitter object and fly its particles to an attractor object;
// either object may be a ScreenImage (its rect's centre) or a world object (its main-camera
// screen point). Draws among the screen images by sort order, clipped to its rect.
class UiParticleSystem : public ParticleSystem {
public:
    UiParticleSystem();

    // OnCreation plays when enabled; Never waits for Play.
    UiParticlePlayMode playMode() const;
    void SetPlayMode(UiParticlePlayMode mode);

    int sortOrder() const { return _sortOrder; }
    void SetSortOrder(int sortOrder) { _sortOrder = sortOrder; }
    // The part of the screen it draws in (normalised, as ScreenImage rects).
    const ScreenRect& rect() const { return _rect; }
    void SetRect(const ScreenRect& rect) { _rect = rect; }

    // When on, the system's position follows the emitter object's screen point every frame.
    bool emitterConstraintEnabled() const { return _emitterConstraintEnabled; }
    void SetEmitterConstraintEnabled(bool enabled) { _emitterConstraintEnabled = enabled; }
    void SetEmitter(Transform* emitter) { _emitter = Ref<Transform>(emitter); }
    Transform* emitter() const { return _emitter.Get(); }
    // When on, SetAttractorTarget makes particles fly to the target.
    bool attractorEnabled() const { return _attractorEnabled; }
    void SetAttractorEnabled(bool enabled) { _attractorEnabled = enabled; }
    void SetAttractorTarget(Transform* target);

    // The screen point (pixels) of an object: a ScreenImage's rect centre, else its position seen
    // by the main camera (its position as it stands without a main camera).
    static Vector3 ScreenPointOf(const Transform& object);

    // Fills `out` (cleared first) with every active UI system in ascending sort order; the
    // renderer draws them. Allocates only when `out` must grow.
    static void CollectActiveUiSystems(std::vector<UiParticleSystem*>& out);

protected:
    Vector3 AttractorPoint() const override;
    Vector3 EmitterPosition() const override;
    Vector3 TransformDirectionToSimulation(const Vector3& local) const override { return local; }
    bool SimulatesInScreenSpace() const override { return true; }
    void BeforeSimulate() override;

private:
    int _sortOrder = 100;
    ScreenRect _rect;
    bool _emitterConstraintEnabled = false;
    bool _attractorEnabled = true;
    Ref<Transform> _emitter;
};

} // namespace engine
