#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded (or loading) scene: a name and the root objects that belong to it.
class Scene {
public:
    Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}

    const std::string& name() const { return _name; }
    int handle() const { return _handle; }
    bool isLoaded() const { return _isLoaded; }
    void SetLoaded(bool loaded) { _isLoaded = loaded; }
    // Root objects of this scene in creation order (objects already being destroyed excluded).
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    std::string _name;
    int _handle;
    bool _isLoaded = false;
};

} // namespace engine
