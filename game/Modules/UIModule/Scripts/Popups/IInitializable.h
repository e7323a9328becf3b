#pragma once

namespace game {

// Something set up once with a configuration (popups: with their opening event asset).
template <typename TConfig>
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Init(TConfig* config) = 0;
};

} // namespace game
