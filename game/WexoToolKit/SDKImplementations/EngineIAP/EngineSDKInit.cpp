#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineSDKInit.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineStoreListener.h"

#include "engine/async/Delay.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WhenAny.h"
#include "engine/log/Log.h"

#include <exception>

namespace game {

namespace {

EngineSDKInit::StoreClient DefaultClient() {
    return [](EngineStoreListener& listener) { listener.OnInitialized(); };
}

EngineSDKInit::StoreClient& Client() {
    static EngineSDKInit::StoreClient client = DefaultClient();
    return client;
}

} // namespace

// The attempt's result, shared with the wait so the wait needs nothing of the start-up object.
struct EngineSDKInit::Pending {
    engine::TaskCompletionSource<bool> result;
};

namespace {

engine::Task<void> StartWithTimeout(std::shared_ptr<EngineStoreListener> listener, engine::Task<bool> result) {
    try {
        Client()(*listener);
        const int first = co_await engine::WhenAny(result, engine::Delay(EngineSDKInit::INITIALIZATION_TIMEOUT_SECONDS * 1000));
        if (first == 1) {
            const std::string text = "Store initialization timed out after " + std::to_string(EngineSDKInit::INITIALIZATION_TIMEOUT_SECONDS) + " seconds";
            listener->InitializeFailed.Invoke(text);
            WexoGamesLoger::DebugError(text);
        }
    } catch (const std::exception& error) {
        WexoGamesLoger::DebugError(error.what());
    }
}

} // namespace

EngineSDKInit::EngineSDKInit(std::shared_ptr<EngineStoreListener> storeListener) : _storeListener(std::move(storeListener)) {
    _completedToken = _storeListener->OnInitializeCompleted.Subscribe([this] {
        _isPurchaseInitialized = true;
        if (_pending) _pending->result.TrySetResult(true);
    });
    _failedToken = _storeListener->InitializeFailed.Subscribe([this](const std::string&) {
        if (_pending) _pending->result.TrySetResult(false);
    });
}

EngineSDKInit::~EngineSDKInit() {
    _storeListener->OnInitializeCompleted.Unsubscribe(_completedToken);
    _storeListener->InitializeFailed.Unsubscribe(_failedToken);
}

engine::Task<void> EngineSDKInit::InitializeAsync() {
    _pending = std::make_shared<Pending>();
    return StartWithTimeout(_storeListener, _pending->result.Task());
}

void EngineSDKInit::DebugInitilize() { engine::Log::Info("[SDKes] Engine IAP Initilize"); }

std::shared_ptr<IStoreEventListener> EngineSDKInit::GetStoreListener() { return _storeListener; }

void EngineSDKInit::SetStoreClient(StoreClient client) { Client() = client ? std::move(client) : DefaultClient(); }

void EngineSDKInit::ResetStoreClient() { Client() = DefaultClient(); }

} // namespace game
