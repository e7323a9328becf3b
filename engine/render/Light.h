#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

enum class LightType { Directional };

// A light on a GameObject. The renderer lights the scene with the first active directional
// light (light travels along the object's forward), plus RenderSettings' ambient light.
class Light : public Component {
public:
    Light();
    ~Light() override;

    LightType type() const { return _type; }
    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity < 0.0f ? 0.0f : intensity; }
    // The direction the light travels (the object's forward).
    Vector3 direction() const;

    // The light the renderer uses: the first active and enabled directional light, or null.
    static Light* MainDirectional();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    LightType _type = LightType::Directional;
    Color _color = Color(1.0f, 0.96f, 0.9f, 1.0f);
    float _intensity = 1.0f;
};

} // namespace engine
