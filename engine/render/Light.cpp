/*
 * Keeps one list of enabled lights shared by the whole program: OnEnable adds, OnDisable and the
 * destructor remove, and MainDirectional returns the earliest entry that is directional.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<Light*>& ActiveLights() {
    static std::vector<Light*> lights;
    return lights;
}

} // namespace

Light::Light() = default;

Light::~Light() { std::erase(ActiveLights(), this); }

Vector3 Light::direction() const { return transform()->forward(); }

Light* Light::MainDirectional() {
    for (Light* light : ActiveLights()) {
        if (light->_type == LightType::Directional) return light;
    }
    return nullptr;
}

void Light::OnEnable() {
    // The search stops a light from being listed twice.
    if (std::find(ActiveLights().begin(), ActiveLights().end(), this) == ActiveLights().end()) ActiveLights().push_back(this);
}

void Light::OnDisable() { std::erase(ActiveLights(), this); }

} // namespace engine
