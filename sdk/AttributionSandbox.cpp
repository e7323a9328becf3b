/*
 * Keeps each reported call as a JSON entry in memory and writes the whole list to the record file
 * again after every one. InitSDK has to come before StartSDK, which otherwise does nothing.
 * Answers do not go out inside the call that causes them: AnswerLater waits a frame and then looks
 * up the current receiver. Reset replaces the instance and raises a generation number kept outside
 * it, which tells a waiting answer that it is outdated.
 */
#include "sdk/AttributionSandbox.h"

#include "sdk/Sandbox.h"

#include "engine/async/NextFrame.h"
#include "engine/async/Task.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

#include <memory>

namespace sdk {

namespace {

std::unique_ptr<AttributionSandbox>& Storage() {
    static std::unique_ptr<AttributionSandbox> sandbox;
    return sandbox;
}

// Lives outside the sandbox object because Reset destroys that object, while a waiting answer
// still needs a number to compare with.
unsigned& Generation() {
    static unsigned generation = 0;
    return generation;
}

// A name that occurs twice keeps only its last value, and the order of the pairs is lost; the
// "order" list in SendEvent keeps both.
nlohmann::json ToObject(const AttributionValues& values) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values) object[key] = value;
    return object;
}

} // namespace

AttributionSandbox& AttributionSandbox::Instance() {
    auto& sandbox = Storage();
    if (!sandbox) sandbox = std::make_unique<AttributionSandbox>();
    return *sandbox;
}

// References taken from Instance() dangle after this. The record file keeps its old content until
// the next recorded call replaces it.
void AttributionSandbox::Reset() {
    ++Generation();
    Storage().reset();
}

void AttributionSandbox::Record(nlohmann::json entry) {
    // The log text has to be made before the entry is moved into the list on the next line.
    engine::Log::Debug("[AttributionSandbox] ({}) {}", SANDBOX_LABEL, entry.dump());
    _records.push_back(std::move(entry));
    const nlohmann::json file{{"sandbox", true}, {"records", _records}};
    if (!engine::AtomicFile::WriteAtomically(engine::DataFolder::File(RECORD_FILE), file.dump(2))) {
        engine::Log::Error("[AttributionSandbox] ({}) {} could not be written; the record lasts for this run only", SANDBOX_LABEL, RECORD_FILE);
    }
}

void AttributionSandbox::SetIsDebug(bool isDebug) { Record({{"call", "setIsDebug"}, {"isDebug", isDebug}}); }

void AttributionSandbox::InitSDK(const std::string& devKey, const std::string& appId, IConversionDataReceiver* receiver) {
    _devKey = devKey;
    _appId = appId;
    _receiver = receiver;
    _initialized = true;
    Record({{"call", "initSDK"}, {"devKey", devKey}, {"appId", appId}, {"receiver", receiver != nullptr}});
}

void AttributionSandbox::StartSDK() {
    if (!_initialized || _started) return;
    _started = true;
    Record({{"call", "startSDK"}});
    // The failure setting is read here, so changing it after the start does not alter the answer
    // already on its way.
    if (_conversionFails) AnswerLater(false, true, "sandbox: no conversion data");
    else AnswerLater(false, false, nlohmann::json{{"af_status", "Organic"}, {"is_first_launch", true}, {"sandbox", true}}.dump());
}

void AttributionSandbox::ForgetReceiver(const IConversionDataReceiver* receiver) {
    // The comparison keeps an old receiver that goes away from unregistering a newer one.
    if (_receiver == receiver) _receiver = nullptr;
}

void AttributionSandbox::SendEvent(const std::string& eventName, const AttributionValues& eventValues) {
    Record({{"call", "sendEvent"}, {"name", eventName}, {"values", ToObject(eventValues)}, {"order", [&] {
                nlohmann::json keys = nlohmann::json::array();
                for (const auto& entry : eventValues) keys.push_back(entry.first);
                return keys;
            }()}});
}

void AttributionSandbox::ValidateAndSendInAppPurchase(const std::string& publicKey, const std::string& signature, const std::string& purchaseData,
                                                      const std::string& price, const std::string& currency) {
    Record({{"call", "validateAndSendInAppPurchase"},
            {"publicKey", publicKey},
            {"signature", signature},
            {"purchaseData", purchaseData},
            {"price", price},
            {"currency", currency}});
}

void AttributionSandbox::LogAdRevenue(const AdRevenueData& revenue, const AttributionValues& additionalParameters) {
    Record({{"call", "logAdRevenue"},
            {"monetizationNetwork", revenue.monetizationNetwork},
            {"mediationNetwork", revenue.mediationNetwork},
            {"currency", revenue.currencyIso4217Code},
            {"revenue", revenue.eventRevenue},
            {"additionalParameters", ToObject(additionalParameters)}});
}

void AttributionSandbox::AFLog(const std::string& tag, const std::string& text) { Record({{"call", "AFLog"}, {"tag", tag}, {"text", text}}); }

void AttributionSandbox::OpenFromAttributionLink(const std::string& link) {
    Record({{"call", "openFromAttributionLink"}, {"link", link}});
    if (link.empty()) AnswerLater(true, true, "sandbox: the link carries no attribution");
    else AnswerLater(true, false, nlohmann::json{{"link", link}, {"sandbox", true}}.dump());
}

void AttributionSandbox::AnswerLater(bool opened, bool failed, std::string text) {
    const unsigned generation = Generation();
    // The lambda captures nothing: a coroutine keeps its parameters alive across the wait, but
    // captures would die with the temporary lambda.
    [](unsigned generation, bool opened, bool failed, std::string text) -> engine::Task<void> {
        co_await engine::NextFrame();
        if (generation != Generation()) co_return;
        // Looked up after the wait, so a ForgetReceiver call made in between still takes effect.
        IConversionDataReceiver* receiver = Instance()._receiver;
        if (!receiver) co_return;
        if (opened && failed) receiver->onAppOpenAttributionFailure(text);
        else if (opened) receiver->onAppOpenAttribution(text);
        else if (failed) receiver->onConversionDataFail(text);
        else receiver->onConversionDataSuccess(text);
    }(generation, opened, failed, std::move(text)).Forget();
}

} // namespace sdk
