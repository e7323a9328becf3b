#pragma once

namespace engine {

class DiContainer;

// A group of bindings, installed into a container by DiContainer::Install.
class Installer {
public:
    virtual ~Installer() = default;
    // Adds this installer's bindings; runs once per container it is installed into.
    virtual void InstallBindings(DiContainer& container) = 0;
};

} // namespace engine
