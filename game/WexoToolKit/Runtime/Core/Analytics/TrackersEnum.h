/*
 * Defines which trackers the settings can name and how they are grouped by event family. The enum
 * gives each tracker an explicit number, so adding or reordering members leaves the other numbers
 * as they are. TrackersEnumHolder has one vector per family, filled by Deserialize; it holds enum
 * values only, not tracker objects, so something else has to turn them into ITracker instances.
 */
#pragma once

#include "engine/assets/AssetReader.h"
#include "engine/core/EnumNames.h"

#include <vector>

namespace game {

// The names by which the analytics settings select trackers; each member is a tracker's class name.
ENGINE_ENUM(TrackersEnum, DTDCustomEventTracker = 99660204, DTDHardCurrencyTracker = 576413733, DTDLevelCompleteTracker = 281728680,
            DTDLevelFailTracker = 186647500, DTDLevelStartTracker = 1306727243, DTDLevelUpTracker = 594533254,
            DTDPurchaseSuccessTracker = 1138173456, DTDSendCurrentBalance = 66530333, DTDSoftCurrencyTracker = 930340268,
            DTDTutorialCompleteTracker = 1044284146, DTDTutorialStepTracker = 1489890260, AppsFlyerDesignEventsTracker = 1866364436,
            AppsFlyerMarketingOptimizationPurchaseTracker = 2102096130, AppsFlyerPurchaseStartTracker = 1678076994,
            AppsFlyerPurchaseSuccessTracker = 882884059, AppsFlyerPurchaseTracker = 1961060235,
            AppsFlyerSubscriptionShowTracker = 1326619136, DummyEventTracker = 1739974963, FBDesignEventTracker = 688108261,
            GADesignEventTracker = 1446381564, GALevelFailTracker = 613684303, GALevelFinishTracker = 138813668,
            GALevelStartTracker = 685160795, NoInternetTracker = 1816235781, OmniShimDesignEventTracker = 1066145098,
            OmniShimExtraLevelCompleteTracker = 793121740, OmniShimExtraLevelFailTracker = 1436705024,
            OmniShimExtraLevelStartTracker = 1762296994, OmniShimHardCurrencyTracker = 379165515,
            OmniShimLevelFailTracker = 1561413368, OmniShimLevelFinishTracker = 1318038374, OmniShimLevelStartTracker = 583287750,
            OmniShimPurchaseFailTracker = 609078914, OmniShimPurchaseSuccessTracker = 894755121,
            OmniShimRewardButtonAppearTracker = 1297809923, OmniShimSoftCurrencyTracker = 1596347813,
            OmniShimStageCompleteTracker = 1751926389, OmniShimStageFailTracker = 1868712139, OmniShimStageStartTracker = 1039850282,
            OmniShimTutorialCompleteTracker = 833205160, OmniShimTutorialStepTracker = 907998543, OmniShimUserInfoTracker = 1134587327)

// The tracker names per event family, as the analytics settings hold them.
struct TrackersEnumHolder {
    // A vector allows several trackers for one family, or none.
    std::vector<TrackersEnum> SendAbGroupVersionTrackers;
    std::vector<TrackersEnum> LevelStartTrackers;
    // Wins and losses are separate families although both are reported as "level_finish"; this one
    // is for wins and the next for losses.
    std::vector<TrackersEnum> LevelCompleteTrackers;
    std::vector<TrackersEnum> LevelFailTrackers;
    // The general family: the ad, consent and subscription-button events go to the list of this
    // name in the tracker holder.
    std::vector<TrackersEnum> DesignEventsTrackers;
    // Currency events are split by kind, so hard and soft currency can go to different trackers.
    std::vector<TrackersEnum> HardCurrencyTrackers;
    std::vector<TrackersEnum> SoftCurrencyTrackers;
    std::vector<TrackersEnum> CurrentBalanceTrackers;
    std::vector<TrackersEnum> RewardButtonAppearTrackers;
    std::vector<TrackersEnum> TutorialStepTrackers;
    std::vector<TrackersEnum> TutorialCompleteTrackers;
    std::vector<TrackersEnum> StageCompleteTrackers;
    std::vector<TrackersEnum> StageFailTrackers;
    std::vector<TrackersEnum> StageStartTrackers;
    std::vector<TrackersEnum> ExtraLevelCompleteTrackers;
    std::vector<TrackersEnum> ExtraLevelFailTrackers;
    std::vector<TrackersEnum> ExtraLevelStartTrackers;
    // The purchase steps are split into failed, successful, restored and started, each with its
    // own choice of trackers.
    std::vector<TrackersEnum> PurchaseFailTrackers;
    std::vector<TrackersEnum> PurchaseSuccessTrackers;
    std::vector<TrackersEnum> PurchaseRestoredTrackers;
    std::vector<TrackersEnum> LevelUpTrackers;
    std::vector<TrackersEnum> PurchaseStartTrackers;
    std::vector<TrackersEnum> SubscriptionShowTrackers;
    std::vector<TrackersEnum> UserInfoTrackers;

    // Call it before reading the vectors; until then they are empty.
    void Deserialize(const engine::AssetReader& reader);
};

} // namespace game
