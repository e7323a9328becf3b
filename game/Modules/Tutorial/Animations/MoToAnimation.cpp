/*
 * Turns a move step into a tween of the pointer's anchored position. The pointer is shown or
 * hidden, and the end point worked out, when GetAnimation is called and not when the tween plays,
 * so a target that moves afterwards is not followed.
 */
#include "game/Modules/Tutorial/Animations/MoToAnimation.h"

#include "game/Modules/Tutorial/Pointer.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

// Averages two opposite corners, which gives the centre wherever the target's pivot lies.
engine::Vector3 WorldCentre(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

} // namespace

std::shared_ptr<engine::Tween> MoToAnimation::GetAnimation(Pointer* pointer, engine::RectTransform* target) {
    engine::RectTransform* rect = pointer ? pointer->RectTransform() : nullptr;
    if (!rect || !target) {
        // A pointer pressing at nothing would mislead: it stays hidden until a target is there.
        if (!target) engine::Log::Warning("[MoToAnimation] The pointer has no target to move to; it waits hidden");
        if (pointer) pointer->Hide();
        auto wait = engine::Tweens::MakeSequence();
        // The wait lasts as long as the move would, so the steps after it keep their timing.
        wait->AppendInterval(Duration);
        return wait;
    }
    pointer->Show();
    // Pending layout changes are applied first, since the positions read below would otherwise be
    // out of date.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Transform* space = rect->parent();
    const engine::Vector3 from = space ? space->InverseTransformPoint(rect->position()) : rect->position();
    const engine::Vector3 to = space ? space->InverseTransformPoint(WorldCentre(*target)) : WorldCentre(*target);
    const engine::Vector2 start = rect->anchoredPosition();
    // Only the difference is used, because local and anchored positions may have different
    // origins: from (100, 50) to (160, 20) shifts a start of (10, 0) to (70, -30).
    const engine::Vector2 end{start.x + (to.x - from.x), start.y + (to.y - from.y)};
    return engine::Tweens::AnchorPos(rect, end, Duration);
}

void MoToAnimation::Deserialize(const engine::AssetReader& reader) { reader.Read("Duration", Duration); }

} // namespace game
