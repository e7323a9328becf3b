#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

#include <string>

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine

namespace game {

// One row of the in-game leaderboard: a snake's name, score and rank; the first place is coloured
// and crowned.
class LeaderBoardItem : public engine::Component {
public:
    engine::Ref<engine::Text> playerNameText;
    engine::Ref<engine::Text> playerScoreText;
    engine::Ref<engine::Text> playerRankText;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::GameObject> crown;
    engine::Color firstPlaceColor{1.0f, 0.84f, 0.2f, 1.0f};

    // Name, row width (height kept), score and rank.
    void SetData(const std::string& name, int score, int rank, float width);
    // The score in plain digits.
    void SetScore(int score);
    // "1st", "2nd", "3rd", "<n>th"; rank 1 is coloured firstPlaceColor (others white) and crowned.
    void SetRank(int rank);

    int GetRank() const { return _rank; }

protected:
    bool WantsUpdate() const override { return false; }

private:
    int _rank = 0;
};

} // namespace game
