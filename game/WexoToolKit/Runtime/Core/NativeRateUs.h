#pragma once

#include "game/WexoToolKit/Runtime/Core/IReadyCheck.h"
#include "game/WexoToolKit/Runtime/Core/RateUs/IRateUs.h"

#include <cstdint>
#include <memory>

namespace game {

// Forwards a five-star rating ("RequestNativeShow" on the bus) to the platform's review request.
class NativeRateUs : public IReadyCheck {
public:
    explicit NativeRateUs(std::unique_ptr<IRateUs> implementation);
    ~NativeRateUs();
    NativeRateUs(const NativeRateUs&) = delete;
    NativeRateUs& operator=(const NativeRateUs&) = delete;

    // Installs the platform review; ready from then on.
    void SetImplementation(std::unique_ptr<IRateUs> implementation);
    // Asks the platform review to show (nothing without one).
    void ShowNativeRateUs();
    // The bus handler of "RequestNativeShow"; the payload is not read.
    void OnNativeRequested() { ShowNativeRateUs(); }
    bool IsReady() const override { return _isReady; }
    IRateUs* Implementation() const { return _implementation.get(); }

private:
    std::unique_ptr<IRateUs> _implementation;
    bool _isReady = false;
    std::uint64_t _subscription = 0;
};

} // namespace game
