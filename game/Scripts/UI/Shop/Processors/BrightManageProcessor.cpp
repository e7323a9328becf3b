/*
 * Hands the player to the consent dialog and ignores both arguments, since the request depends on
 * the placement alone and the refresh arrives through an event.
 */
#include "game/Scripts/UI/Shop/Processors/BrightManageProcessor.h"

#include "game/WexoToolKit/Runtime/Core/MonetisationManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/log/Log.h"

namespace game {

void BrightManageProcessor::Process(ItemData&, std::function<void()>) {
    MonetisationManager* consent = WexoToolKit::Instance().MonetizationManager();
    if (!consent) {
        engine::Log::Warning("[BrightManageProcessor] No monetisation manager to ask for the consent");
        return;
    }
    consent->ShowConsent(PLACEMENT);
}

} // namespace game
