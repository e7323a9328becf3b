/*
 * Moves an arrow back and forth with tweens and turns its place into a slot index. Init sets the
 * end points and starts the fade, whose completion starts the endless sweep; each Update then
 * samples the place and signals a changed slot. Which tween pointers are set, together with the
 * enabled flag, tells whether the arrow is held, so killed tweens must also be reset.
 */
#include "game/Modules/Roulette/Scripts/Arrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace game {

float Arrow::Data::angleWithOffset() const {
    const float offset = angle == 180.0f && angleOffset == 0.0f ? -2.0f : angleOffset;
    return angle + offset;
}

// Brings an angle into the range above -180 up to 180: 350 becomes -10, -190 becomes 170. fmod
// keeps the sign of its input, hence the correction for negatives.
float Arrow::Wrap(float degrees) {
    float wrapped = std::fmod(degrees, FULLCIRCLE);
    if (wrapped < 0.0f) wrapped += FULLCIRCLE;
    return wrapped > 180.0f ? wrapped - FULLCIRCLE : wrapped;
}

void Arrow::Init(const Data& data) {
    if (!canvasGroup.Get()) {
        engine::CanvasGroup* group = gameObject()->GetComponent<engine::CanvasGroup>();
        canvasGroup = group ? group : gameObject()->AddComponent<engine::CanvasGroup>();
    }
    canvasGroup->SetAlpha(0.0f);
    // Stops tweens of an earlier run before the data and end points they use change.
    DisableForce();
    _data = data;
    engine::Transform* image = _arrow.Get();
    if (!_data.isSimpleMode()) {
        const float half = _data.angleWithOffset() / 2.0f;
        // For an arc of 120 degrees, half is 60: _maxAngle becomes Wrap(300) = -60 and _minAngle
        // Wrap(420) = 60, so the sweep starts on the positive side.
        _maxAngle = Wrap(FULLCIRCLE - half);
        _minAngle = Wrap(half + FULLCIRCLE);
        if (image) image->SetLocalPosition({0.0f, _data.offsetYarrow, 0.0f});
        transform()->SetLocalEulerAngles({0.0f, 0.0f, _minAngle});
    } else {
        // A bar 400 wide with margins of 20 runs from -180 to 180 around its centre.
        startSimplePoint = _data.marginBorders - _data.rectSize.x / 2.0f;
        endSimplePoint = _data.rectSize.x / 2.0f - _data.marginBorders;
        if (image) image->SetLocalPosition({startSimplePoint, _data.offsetYarrow, 0.0f});
    }
    _isEnabled = true;
    engine::CanvasGroup* group = canvasGroup.Get();
    _fade = engine::Tweens::To([group] { return group->alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, 1.0f, FADE_SECONDS);
    _fade->SetLink(gameObject()).OnComplete([this] { StartSweep(); });
}

// Each leg takes half the duration, and the second ends at the starting end, where the next loop
// begins.
void Arrow::StartSweep() {
    const float half = _data.duration / 2.0f;
    auto sequence = engine::Tweens::MakeSequence();
    if (!_data.isSimpleMode()) {
        engine::Transform* self = transform();
        sequence->Append(engine::Tweens::LocalRotate(self, {0.0f, 0.0f, _maxAngle}, half)->SetEase(engine::Ease::Linear).shared_from_this());
        sequence->Append(engine::Tweens::LocalRotate(self, {0.0f, 0.0f, _minAngle}, half)->SetEase(engine::Ease::Linear).shared_from_this());
    } else if (engine::Transform* image = _arrow.Get()) {
        auto slide = [image](float to, float seconds) {
            return engine::Tweens::To([image] { return image->localPosition().x; },
                                      [image](float x) {
                                          engine::Vector3 at = image->localPosition();
                                          at.x = x;
                                          image->SetLocalPosition(at);
                                      },
                                      to, seconds)
                ->SetEase(engine::Ease::Linear)
                .shared_from_this();
        };
        sequence->Append(slide(endSimplePoint, half));
        sequence->Append(slide(startSimplePoint, half));
    }
    sequence->SetLoops(-1, engine::LoopType::Restart).SetLink(gameObject());
    _sweep = sequence;
}

void Arrow::KillTweens() {
    if (_fade) _fade->Kill();
    if (_sweep) _sweep->Kill();
    // A punch still running ends at its rest scale.
    if (_punch) _punch->Kill(true);
    _fade.reset();
    _sweep.reset();
    _punch.reset();
}

void Arrow::Disable() {
    // Comes before the scale is read, so a punch still running cannot leave an enlarged scale as
    // the base of the new one.
    KillTweens();
    engine::Transform* image = _arrow.Get();
    if (!image) {
        _isEnabled = false;
        return;
    }
    const engine::Vector3 punch = image->localScale() * PUNCH_FACTOR;
    _punch = engine::Tweens::PunchScale(image, punch, PUNCH_SECONDS, 10, 1.0f);
    // The arrow counts as enabled until the punch ends, so Update keeps sampling meanwhile; Hold
    // refuses because _punch is set.
    _punch->SetLink(gameObject()).OnComplete([this] { _isEnabled = false; });
}

void Arrow::DisableForce() {
    KillTweens();
    _isEnabled = false;
}

void Arrow::Hold() {
    if (!_isEnabled || _punch) return;
    if (_fade) _fade->Kill();
    if (_sweep) _sweep->Kill();
    _fade.reset();
    _sweep.reset();
    // The slot reported is the one under the arrow where it stopped, not the one of the last frame.
    DetectSlot();
}

void Arrow::Resume() {
    if (!isHeld()) return;
    // A hold during the fade leaves the arrow partly transparent, and the fade is not run again.
    if (canvasGroup.Get()) canvasGroup->SetAlpha(1.0f);
    StartSweep();
}

float Arrow::Position() const {
    if (!_data.isSimpleMode()) return Wrap(transform()->localEulerAngles().z);
    const engine::Transform* image = _arrow.Get();
    return image ? image->localPosition().x : 0.0f;
}

// An odd count gives steps around 0: 5 slots on 100 degrees are 20 wide, so 25 gives 1. An even
// count uses one division fewer and shifts away from 0: 4 slots on 90 degrees are 30 wide, so 10
// gives 1.33, cut to 1, and -10 gives -1; 0 itself counts as -1.
int Arrow::StepAt(float position) const {
    const int count = _data.slotsCount;
    const bool even = count % 2 == 0;
    const int divisions = even ? count - 1 : count;
    if (divisions <= 0) return 0;
    const float span = _data.isSimpleMode() ? _data.rectSize.x - 2.0f * _data.marginBorders : _data.angleWithOffset();
    const float width = span / static_cast<float>(divisions);
    if (width == 0.0f) return 0;
    float step = position / width;
    if (even) step += step > 0.0f ? 1.0f : -1.0f;
    return static_cast<int>(std::trunc(step));
}

void Arrow::Update() {
    if (_isEnabled) DetectSlot();
}

void Arrow::DetectSlot() {
    const int step = StepAt(Position());
    if (step == _currentStep) return;
    _currentStep = step;
    // A step's index is its place in the list of steps met so far. With 4 slots on an arc, the
    // steps 2, 1, -1, -2 become 0, 1, 2, 3, and the way back reports 2, 1, 0.
    auto it = std::find(_angleItems.begin(), _angleItems.end(), step);
    if (it == _angleItems.end()) it = _angleItems.insert(_angleItems.end(), step);
    OnValueChanged.Invoke(static_cast<int>(it - _angleItems.begin()));
}

void Arrow::OnDestroy() { KillTweens(); }

} // namespace game
