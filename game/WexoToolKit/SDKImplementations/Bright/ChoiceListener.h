#pragma once

#include "engine/signals/Signal.h"

#include <memory>

namespace game {

// The web-indexing SDK's notice of the player's choice, which may arrive on a thread of its own; it
// reaches the toolkit on the main thread.
class ChoiceListener {
public:
    ChoiceListener() = default;
    ~ChoiceListener() { *_alive = false; }
    ChoiceListener(const ChoiceListener&) = delete;
    ChoiceListener& operator=(const ChoiceListener&) = delete;

    // Posts the choice to the main thread, where OnConsentUpdated is raised with choice == 1; a
    // choice posted for a listener that is gone by then is dropped.
    void onChange(int choice);

    engine::Signal<bool> OnConsentUpdated;

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace game
