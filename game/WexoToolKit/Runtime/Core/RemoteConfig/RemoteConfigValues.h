#pragma once

#include <string>

namespace game {

// The tuning values the studio can change remotely, each read on every use through the remote
// configuration with its local default (never cached). Read before the toolkit has made its remote
// configuration, a value is its local default.
class RemoteConfigValues {
public:
    static int inters_cd();
    static int inters_cd_rv();
    static int inters_level();
    static int inters_seconds();
    static int sub_show_level_n();
    static int sub_show_cd();
    static int sub_launch_session_n();
    static int sub_close_btn_delay_appear();
    static int bright_launch_session();
    static int bright_ad_modifier();
    static int bright_show_cd();
    static int bright_ad_multiplier();
    static int bright_show_level_cycle();
    static int inters_cd_delta();
    static int subscription_main_main_wheel();
    static std::string ab_testing();
    static std::string bundleName();
    static std::string assetName();
    static std::string version();
    // Its local default is the offer-screen server address of the subscription settings.
    static std::string bundleUrl();
    static bool IsDebug();
    static bool inters_uselvls();
    static bool sub_view_finger();
    static bool closableBannerEnabled();

    // Reads every value once, in table order, and notes each to the toolkit logger.
    static void Init();
};

} // namespace game
