#pragma once

namespace game {

// The toolkit's consent dialog template, "Toolkit/ConsentView": a dimmed canvas above every screen
// with the question, a privacy-policy link, Agree and No thanks.
class ConsentViewTemplate {
public:
    static constexpr const char* PREFAB_NAME = "Toolkit/ConsentView";
    // Above the offer screens that a launch opens (the question comes first) and the loading screen's
    // input blocker, which covers the boot while the question is asked.
    static constexpr int SORTING_ORDER = 32600;

    static void Register();
};

} // namespace game
