#pragma once

namespace engine {
class GameObject;
class Transform;
class UiBuilder;
} // namespace engine

namespace game {

class RateUsScaleAnimation;
class StarView;

// The toolkit's rate-us prompt template, "Toolkit/RateUsView": a dimmed canvas above every screen
// with a panel of five stars, OK and close.
class RateUsViewTemplate {
public:
    static constexpr const char* PREFAB_NAME = "Toolkit/RateUsView";
    static constexpr int SORTING_ORDER = 900;
    static constexpr int STAR_COUNT = 5;

    static void Register();

private:
    // The prefab's builder; it wires the views' fields as their friend.
    static engine::GameObject* BuildRateUsView(engine::Transform* parent);
    static StarView* BuildStar(const engine::UiBuilder& row, int index);
    static RateUsScaleAnimation* PressButton(const engine::UiBuilder& node);
};

} // namespace game
