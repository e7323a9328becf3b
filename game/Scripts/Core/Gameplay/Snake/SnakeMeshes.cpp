// The shared mesh and material of the snake templates. Kept apart from the templates, whose
// physics headers declare a Bounds of their own.
#include "game/Scripts/Core/Gameplay/Snake/SnakeTemplates.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace game {

// The cache is weak, so it never keeps the mesh alive: callers share one mesh while somebody holds
// it, and the first call after the last holder lets go builds a new one. The caller has to keep
// the returned pointer.
std::shared_ptr<engine::Mesh> SnakeTemplates::SharedSphere() {
    static std::weak_ptr<engine::Mesh> cache;
    std::shared_ptr<engine::Mesh> mesh = cache.lock();
    if (!mesh) {
        mesh = engine::Mesh::Sphere(12, 8);
        cache = mesh;
    }
    return mesh;
}

std::shared_ptr<engine::Mesh> SnakeTemplates::SharedCylinder() {
    static std::weak_ptr<engine::Mesh> cache;
    std::shared_ptr<engine::Mesh> mesh = cache.lock();
    if (!mesh) {
        mesh = engine::Mesh::Cylinder(10);
        cache = mesh;
    }
    return mesh;
}

std::shared_ptr<engine::Mesh> SnakeTemplates::SharedBox() {
    static std::weak_ptr<engine::Mesh> cache;
    std::shared_ptr<engine::Mesh> mesh = cache.lock();
    if (!mesh) {
        mesh = engine::Mesh::Box();
        cache = mesh;
    }
    return mesh;
}

// A property set on this material shows on everything that shares it, so the templates put colours
// and emission on the renderer instead.
std::shared_ptr<engine::Material> SnakeTemplates::SharedMaterial() {
    static std::weak_ptr<engine::Material> cache;
    std::shared_ptr<engine::Material> material = cache.lock();
    if (!material) {
        material = std::make_shared<engine::Material>();
        material->SetFloat("_Smoothness", 0.4f);
        cache = material;
    }
    return material;
}

} // namespace game
