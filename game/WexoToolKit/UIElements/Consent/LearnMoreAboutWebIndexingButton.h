#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

#include <string>

namespace game {

// Opens the partner's page on web indexing for television users when clicked.
class LearnMoreAboutWebIndexingButton : public engine::UIBehaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& data) override;
    // Opens `_link` as an external link.
    void OpenWebByLink();

private:
    friend struct LearnMoreAboutWebIndexingButtonTestAccess;

    std::string _link = "https://wexogames.invalid/web-indexing/tv";
};

} // namespace game
