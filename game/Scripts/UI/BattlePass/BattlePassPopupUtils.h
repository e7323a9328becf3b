#pragma once

namespace game {

class BattlePassPopupUtils {
public:
    // The progress snapped down to the last tier boundary (1 stays 1). A progress a rounding error
    // below a boundary counts as on it, so a reached tier is never shown as one less.
    static float ConvertTotalProgress(float progress, int tierIndex, int tierCount);
};

} // namespace game
