/*
 * Turns a pointer click into opening the stored link; OpenWebByLink can also be called directly.
 */
#include "game/WexoToolKit/UIElements/Consent/LearnMoreAboutWebIndexingButton.h"

#include "game/WexoToolKit/Runtime/Core/ExternalLink.h"

namespace game {

void LearnMoreAboutWebIndexingButton::OnPointerClick(engine::PointerEventData&) { OpenWebByLink(); }

void LearnMoreAboutWebIndexingButton::OpenWebByLink() { ExternalLink::Open(_link); }

} // namespace game
