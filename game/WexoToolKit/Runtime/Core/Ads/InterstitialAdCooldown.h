#pragma once

namespace game {

// The interstitial cool-down in whole seconds, as the active limiter reads it at each check.
class IInterstitialAdCooldown {
public:
    virtual ~IInterstitialAdCooldown() = default;
    // The cool-down now, in whole seconds (remote values are read at every call).
    virtual int Value() const = 0;
};

// The plain cool-down, lengthened by the monetisation consent: "inters_cd" while it is not applied,
// "inters_cd" x "bright_ad_multiplier" in the run of the first agreement, "inters_cd" +
// "bright_ad_modifier" when it was given in an earlier run. Without a consent manager it counts as
// not applied.
class InterstitialAdCooldown : public IInterstitialAdCooldown {
public:
    int Value() const override;
};

// The cool-down under a less-ads subscription: "inters_cd" + "inters_cd_delta".
class InterstitialAdCooldownUnderSubscription : public IInterstitialAdCooldown {
public:
    int Value() const override;
};

} // namespace game
