#pragma once

namespace engine {
class RectTransform;
}

namespace game {

class RouletteManager;

// The reward wheel's assets and its built form.
class RouletteSetup {
public:
    // Registers the wheel's configuration type.
    static void Register();
    // A straight wheel from the configuration under `parent`, with its claim button wired to the
    // manager; null (logged) without a configuration.
    static RouletteManager* BuildSimpleRoulette(engine::RectTransform* parent);
};

} // namespace game
