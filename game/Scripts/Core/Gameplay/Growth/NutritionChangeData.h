#pragma once

namespace game {

// A snake's nutrition announcement, heard in this order by the body, the label and the camera.
struct NutritionChangeData {
    float nutritionScore = 0.0f;        // total after the change (eaten + initial + additional)
    float initialNutritionScore = 0.0f; // the initial score given at spawn
    float nutritionScoreDelta = 0.0f;   // change of the eaten score by this feed
    int newBodyPartsCount = 0;          // parts bought by this feed
    float scaleProgress = 0.0f;         // 0..1, as last computed
};

} // namespace game
