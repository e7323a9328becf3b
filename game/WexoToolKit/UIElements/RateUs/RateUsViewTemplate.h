#pragma once

namespace game {

// The toolkit's rate-us prompt template, "Toolkit/RateUsView": a dimmed canvas above every screen
// with a panel of five stars, OK and close.
class RateUsViewTemplate {
public:
    static constexpr const char* PREFAB_NAME = "Toolkit/RateUsView";
    static constexpr int SORTING_ORDER = 900;
    static constexpr int STAR_COUNT = 5;

    static void Register();
};

} // namespace game
