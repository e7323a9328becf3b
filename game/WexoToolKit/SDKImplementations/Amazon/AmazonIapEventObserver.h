#pragma once

#include <memory>

namespace game {

class AmazonIapListener;

// Would follow the other store's purchase and fulfilment callbacks; the store client is not
// connected in this edition, so it follows nothing and keeps nothing of its listener.
class AmazonIapEventObserver {
public:
    explicit AmazonIapEventObserver(std::shared_ptr<AmazonIapListener>) {}
    virtual ~AmazonIapEventObserver() = default;

protected:
    bool _isPurchaseStarted = false;
    std::shared_ptr<AmazonIapListener> _storeListener;
};

} // namespace game
