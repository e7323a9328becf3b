#pragma once

namespace game {

// The toolkit's consent dialog template, "Toolkit/ConsentView": a dimmed canvas above every screen
// with the question, a privacy-policy link, Agree and No thanks.
class ConsentViewTemplate {
public:
    static constexpr const char* PREFAB_NAME = "Toolkit/ConsentView";
    static constexpr int SORTING_ORDER = 950;

    static void Register();
};

} // namespace game
