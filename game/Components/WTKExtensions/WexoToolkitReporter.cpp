/*
 * Implements two reporter interfaces by passing each call unchanged to a static function of
 * WexoToolkitWrapper; it holds no state, and the checks on the toolkit are made in the wrapper.
 */
#include "game/Components/WTKExtensions/WexoToolkitReporter.h"

#include "game/Components/WTKExtensions/WexoToolkitWrapper.h"

namespace game::Components::WTKExtensions {

void WexoToolkitReporter::SendSubscriptionBuyButtonAppeared(const std::string& id, const std::string& placement, bool isButtonOnView) {
    WexoToolkitWrapper::SendSubscriptionBuyButtonAppeared(id, placement, isButtonOnView);
}

void WexoToolkitReporter::SendSubscriptionClosed(const std::string& id, const std::string& placement) {
    WexoToolkitWrapper::SendSubscriptionClosed(id, placement);
}

} // namespace game::Components::WTKExtensions
