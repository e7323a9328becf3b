#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

// The mobile attribution SDK as a local sandbox. Nothing leaves the machine: every call the game makes
// (start, named events, in-app purchase reports, ad revenue, log lines) is appended to a record kept in
// the data folder ("AttributionSandbox.json"), so a tester can read what the game reports. A started
// sandbox answers its conversion receiver on a later frame, as the real SDK does once it has heard from
// its servers. Tests can make the conversion answer fail and open the app from an attribution link.
namespace sdk {

using AttributionValues = std::vector<std::pair<std::string, std::string>>;

// Receives the attribution answers; every call arrives on the main thread.
class IConversionDataReceiver {
public:
    virtual ~IConversionDataReceiver() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

// One ad's revenue as the ad-revenue call takes it.
struct AdRevenueData {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    std::string currencyIso4217Code;
    double eventRevenue = 0.0;
};

// The mediation network constant of this edition's ad-mediation SDK.
inline constexpr const char* MEDIATION_NETWORK_APPLOVIN_MAX = "applovin_max_sdk";

class AttributionSandbox {
public:
    static constexpr const char* RECORD_FILE = "AttributionSandbox.json";

    // The sandbox, made on first use; its record starts empty in every run.
    static AttributionSandbox& Instance();
    // A fresh sandbox: not started, empty record in memory, answers scheduled before are dropped.
    static void Reset();

    void SetIsDebug(bool isDebug);
    // Keeps the key, the application id and the receiver of conversion data.
    void InitSDK(const std::string& devKey, const std::string& appId, IConversionDataReceiver* receiver);
    // Starts the SDK once InitSDK was called; the receiver hears the conversion data on a later frame.
    // A second start does nothing.
    void StartSDK();
    // Forgets `receiver` (it is going away); no answer reaches it afterwards.
    void ForgetReceiver(const IConversionDataReceiver* receiver);

    void SendEvent(const std::string& eventName, const AttributionValues& eventValues);
    void ValidateAndSendInAppPurchase(const std::string& publicKey, const std::string& signature, const std::string& purchaseData,
                                      const std::string& price, const std::string& currency);
    void LogAdRevenue(const AdRevenueData& revenue, const AttributionValues& additionalParameters);
    // The SDK's own log line with a tag.
    void AFLog(const std::string& tag, const std::string& text);

    // The app opens from an attribution link: the receiver hears onAppOpenAttribution, or its failure
    // when the link is empty, on a later frame.
    void OpenFromAttributionLink(const std::string& link);
    // While set, the conversion answer after a start is a failure.
    void SetConversionFails(bool fails) { _conversionFails = fails; }

    bool IsStarted() const { return _started; }
    // Every call recorded so far, oldest first; each an object with "call" naming it.
    const nlohmann::json& Records() const { return _records; }

private:
    void Record(nlohmann::json entry);
    void AnswerLater(bool opened, bool failed, std::string text);

    nlohmann::json _records = nlohmann::json::array();
    std::string _devKey;
    std::string _appId;
    IConversionDataReceiver* _receiver = nullptr;
    bool _initialized = false;
    bool _started = false;
    bool _conversionFails = false;
};

} // namespace sdk
