#pragma once

#include "game/Components/Combat/Weapons/SurfaceType.h"

#include "engine/core/Component.h"

namespace game::Combat {

// What kind of surface an object is, for impact decals.
class ISurface {
public:
    virtual ~ISurface() = default;
    virtual SurfaceType GetSurfaceType() const = 0;
};

// Marks a collider's object as a surface of one type.
class Surface : public engine::Component, public ISurface {
public:
    Combat::SurfaceType surfaceType = Combat::SurfaceType::None;

    SurfaceType GetSurfaceType() const override { return surfaceType; }

protected:
    bool WantsUpdate() const override { return false; }
};

// The drone's shooting brain: a marker with no behaviour.
class SnakeDroneShootingBrain : public engine::Component {
protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace game::Combat
