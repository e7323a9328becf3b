/*
 * Writes a snake's data into the row's texts, skipping any part that is not assigned. SetData
 * delegates to SetScore and SetRank, and SetScore can also be called alone for a quick refresh.
 */
#include "game/Scripts/UI/InGame/LeaderBoardItem.h"

#include "game/Components/Helpers/TextHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void LeaderBoardItem::SetData(const std::string& name, int score, int rank, float width) {
    // The name mostly stays: no copy of it then.
    if (engine::Text* text = playerNameText.Get(); text && text->text() != name) text->SetText(name);
    if (engine::RectTransform* own = rect.Get()) own->SetSizeDelta({width, own->sizeDelta().y});
    SetScore(score);
    SetRank(rank);
}

void LeaderBoardItem::SetScore(int score) {
    if (engine::Text* text = playerScoreText.Get()) text->SetText(std::to_string(score));
}

void LeaderBoardItem::SetRank(int rank) {
    if (engine::Text* text = playerRankText.Get()) {
        text->SetText(TextHelper::FormatSequenceNumber(rank));
        // Rows are reused, so white must be set again when a row loses first place.
        text->SetColor(rank == 1 ? firstPlaceColor : engine::Color::white());
    }
    if (engine::GameObject* shown = crown.Get()) shown->SetActive(rank == 1);
    // Stored even without a rank text, because LeaderBoard derives the next drifted rank from it.
    _rank = rank;
}

} // namespace game
