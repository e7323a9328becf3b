#pragma once

namespace game {

// A type the boot service list may name.
class IService {
public:
    virtual ~IService() = default;
};

// A type the boot module list may name.
class IModule {
public:
    virtual ~IModule() = default;
};

} // namespace game
