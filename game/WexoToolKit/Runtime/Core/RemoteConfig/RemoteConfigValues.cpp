/*
 * Answers each remote tuning value by passing its key and a built-in default to the toolkit's
 * remote configuration. The getters keep no state, so a value can change between two calls once
 * the provider is ready or has new data. Init goes through the same getters purely to log what
 * callers would receive at that moment. RemoteConfigManager runs it when an update is raised and
 * after a replacement provider has started.
 */
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/RemoteConfigValues.h"

#include "game/WexoToolKit/Runtime/Core/RemoteConfigManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"

namespace game {

namespace {

// There are two fallbacks: without a manager the default is returned here, and with one the
// manager returns it while its provider is not initialised. T also picks the manager's typed
// getter, so the type of the default matters: 30 goes to the int getter and true to the bool
// getter.
template <typename T>
T Read(const char* key, const T& defaultValue) {
    RemoteConfigManager* remote = WexoToolKit::Instance().remoteConfigManager();
    return remote ? remote->TryGetValue<T>(key, defaultValue) : defaultValue;
}

std::string Text(int value) { return std::to_string(value); }
// The bool overload must stay beside the int one, or a bool would be promoted to int and logged as
// 1 or 0.
std::string Text(bool value) { return value ? "True" : "False"; }
std::string Text(const std::string& value) { return value; }

// T must be a type one of the Text overloads handles. A 30 under "inters_cd" is logged as
// "[RemoteConfigValues] inited local value (inters_cd): 30"; the wording is the same when the
// value came from the provider.
template <typename T>
void Note(const char* key, const T& value) {
    WexoGamesLoger::DebugLog(std::string("[RemoteConfigValues] inited local value (") + key + "): " + Text(value));
}

} // namespace

int RemoteConfigValues::inters_cd() { return Read("inters_cd", 30); }
int RemoteConfigValues::inters_cd_rv() { return Read("inters_cd_rv", 30); }
int RemoteConfigValues::inters_level() { return Read("inters_level", 2); }
int RemoteConfigValues::inters_seconds() { return Read("inters_seconds", 150); }
int RemoteConfigValues::sub_show_level_n() { return Read("sub_show_level_n", 3); }
int RemoteConfigValues::sub_show_cd() { return Read("sub_show_cd", 0); }
int RemoteConfigValues::sub_launch_session_n() { return Read("sub_launch_session_n", 1); }
int RemoteConfigValues::sub_close_btn_delay_appear() { return Read("sub_close_btn_delay_appear", 5); }
int RemoteConfigValues::bright_launch_session() { return Read("bright_launch_session", 1); }
int RemoteConfigValues::bright_ad_modifier() { return Read("bright_ad_modifier", 5); }
int RemoteConfigValues::bright_show_cd() { return Read("bright_show_cd", 0); }
int RemoteConfigValues::bright_ad_multiplier() { return Read("bright_ad_multiplier", 2); }
int RemoteConfigValues::bright_show_level_cycle() { return Read("bright_show_level_cycle", 2); }
int RemoteConfigValues::inters_cd_delta() { return Read("inters_cd_delta", 5); }
int RemoteConfigValues::subscription_main_main_wheel() { return Read("subscription_main_main_wheel", 1); }
// The text values name std::string explicitly, because T deduced from a literal would be a char
// array, which a function cannot return.
std::string RemoteConfigValues::ab_testing() { return Read<std::string>("ab_testing", "none"); }
std::string RemoteConfigValues::bundleName() { return Read<std::string>("bundleName", "subscriptionbundle"); }
std::string RemoteConfigValues::assetName() { return Read<std::string>("assetName", "SubscriptionRemoteTemplate"); }
std::string RemoteConfigValues::version() { return Read<std::string>("version", "1.0.0"); }
// The settings are consulted on every call, even when a remote value wins, because the default is
// evaluated before Read runs.
std::string RemoteConfigValues::bundleUrl() { return Read<std::string>("bundleUrl", SDKSettings::Instance().subscriptionSettings().remoteSubUrl); }
bool RemoteConfigValues::IsDebug() { return Read("IsDebug", false); }
bool RemoteConfigValues::inters_uselvls() { return Read("inters_uselvls", true); }
bool RemoteConfigValues::sub_view_finger() { return Read("sub_view_finger", true); }
bool RemoteConfigValues::closableBannerEnabled() { return Read("closableBannerEnabled", true); }

// Nothing is stored here, so skipping this call loses only the log lines. A new value needs its
// own line here to appear in the log.
void RemoteConfigValues::Init() {
    Note("inters_cd", inters_cd());
    Note("inters_cd_rv", inters_cd_rv());
    Note("inters_level", inters_level());
    Note("inters_seconds", inters_seconds());
    Note("sub_show_level_n", sub_show_level_n());
    Note("sub_show_cd", sub_show_cd());
    Note("sub_launch_session_n", sub_launch_session_n());
    Note("sub_close_btn_delay_appear", sub_close_btn_delay_appear());
    Note("bright_launch_session", bright_launch_session());
    Note("bright_ad_modifier", bright_ad_modifier());
    Note("bright_show_cd", bright_show_cd());
    Note("bright_ad_multiplier", bright_ad_multiplier());
    Note("bright_show_level_cycle", bright_show_level_cycle());
    Note("inters_cd_delta", inters_cd_delta());
    Note("subscription_main_main_wheel", subscription_main_main_wheel());
    Note("ab_testing", ab_testing());
    Note("bundleName", bundleName());
    Note("assetName", assetName());
    Note("version", version());
    Note("bundleUrl", bundleUrl());
    Note("IsDebug", IsDebug());
    Note("inters_uselvls", inters_uselvls());
    Note("sub_view_finger", sub_view_finger());
    Note("closableBannerEnabled", closableBannerEnabled());
}

} // namespace game
