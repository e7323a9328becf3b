#pragma once

#include "game/Modules/UIModule/Scripts/Roulette/IRouletteListener.h"

#include "engine/log/Log.h"

namespace game {

// Logs what the wheel reports; for trying a wheel out.
class DebugRouletteListener : public IRouletteListener {
public:
    void OnGetResult(int boost) override { engine::Log::Info("You get x{0}", boost); }
    void OnDecline() override { engine::Log::Info("OnDecline"); }
};

} // namespace game
