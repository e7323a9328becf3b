#pragma once

#include "game/WexoToolKit/UIElements/Consent/LearnMoreAboutWebIndexingButton.h"

#include <string>

namespace game {

// What tests read of the web-indexing link button.
struct LearnMoreAboutWebIndexingButtonTestAccess {
    static const std::string& Link(const LearnMoreAboutWebIndexingButton& button) { return button._link; }
};

} // namespace game
