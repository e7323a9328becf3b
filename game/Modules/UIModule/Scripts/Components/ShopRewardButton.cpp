/*
 * Forwards both calls to the bounce player and the shine, each checked on its own, so a button
 * with only one of them still plays and stops that one.
 */
#include "game/Modules/UIModule/Scripts/Components/ShopRewardButton.h"

#include "game/Modules/UIModule/Scripts/Components/RewardShineAnimation.h"
#include "game/Modules/UIModule/Scripts/Components/TweenAnimationPlayer.h"

namespace game {

void ShopRewardButton::PlayBounce() {
    if (TweenAnimationPlayer* player = tweenAnimationPlayer.Get()) player->Play();
    if (RewardShineAnimation* shine = _rewardShineAnimation.Get()) shine->Play();
}

void ShopRewardButton::StopBounce() {
    if (TweenAnimationPlayer* player = tweenAnimationPlayer.Get()) player->Stop();
    if (RewardShineAnimation* shine = _rewardShineAnimation.Get()) shine->Stop();
}

} // namespace game
