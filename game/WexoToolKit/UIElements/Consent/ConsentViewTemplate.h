#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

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

private:
    // The prefab's builder; it wires the consent view's fields as its friend.
    static engine::GameObject* BuildConsentView(engine::Transform* parent);
};

} // namespace game
